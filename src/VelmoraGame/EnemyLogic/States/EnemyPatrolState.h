#pragma once

#include "VelmoraGame/EnemyLogic/StateMachine/EnemyState.h"

namespace Velmora::Game {

/// Walks the enemy's patrol route until a valid target comes into range.
class EnemyPatrolState final : public EnemyState {
public:
    void Update() override;
    void OnTargetUpdated() override;

private:
    void Begin() override;
    void End() override;
};

} // namespace Velmora::Game
