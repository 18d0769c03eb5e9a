#pragma once

#include "Common/Utils/RefDependentBehaviour.h"

#include <string>

namespace Velmora::Game {

class EnemyImpl;

/// Puts its own object in the blackboard of the enemy that spawned it, under `id`, and none there once it is
/// destroyed, so that the enemy's attack can find the object by key.
class TrackInEnemyBlackboard final : public Common::RefDependentBehaviour<EnemyImpl> {
public:
    std::string id;

private:
    VELMORA_DESCRIBED;
    void Activate() override;
    void Deactivate() override;
};

} // namespace Velmora::Game
