#pragma once

#include "Engine/Core/Component.h"

#include <memory>

namespace Velmora::Game {

class EnemyStanceAsset;
class EnemyStanceInstance;

/// An enemy in the scene: it fights in a sequence of stances.
// TODO(enemy): the logic object, state machine, meters, checkers and the in-combat flag that lists it with the
// combat manager.
class Enemy : public MonoBehaviour {
public:
    /// None after the defeat.
    const std::shared_ptr<EnemyStanceInstance>& CurrentStance() const { return currentStance_; }
    const std::shared_ptr<EnemyStanceInstance>& LastStance() const { return lastStance_; }
    void StartStance(const EnemyStanceAsset& asset);

private:
    VELMORA_DESCRIBED;

    std::shared_ptr<EnemyStanceInstance> currentStance_;
    std::shared_ptr<EnemyStanceInstance> lastStance_;
};

} // namespace Velmora::Game
