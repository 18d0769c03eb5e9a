#pragma once

#include "VelmoraGame/EnemyLogic/StateMachine/EnemyState.h"

namespace Velmora::Game {

/// Brings an enemy that an encounter spawned into the picture from the edge of the screen, then fights.
class EnemyArriveState final : public EnemyState {
public:
    void OnPlayerHasControlChanged(bool /*hasControl*/) override {}
    void OnMoveStateChanged() override {}

private:
    void Begin() override;
    void End() override;

    /// From the screen's centre towards the enemy.
    Vec3 toCenterDirection_{0};
    Color spriteColor_;
};

} // namespace Velmora::Game
