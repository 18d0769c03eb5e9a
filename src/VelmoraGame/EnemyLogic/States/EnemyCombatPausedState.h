#pragma once

#include "VelmoraGame/EnemyLogic/StateMachine/EnemyState.h"

namespace Velmora::Game {

/// Holds an encounter's enemy still while the player has no control (dialogue, cutscenes); an enemy outside an
/// encounter goes back to its patrol instead.
class EnemyCombatPausedState final : public EnemyState {
public:
    bool LockDirection() const override { return true; }
    void OnPlayerHasControlChanged(bool hasControl) override;
    void OnMoveStateChanged() override {}

private:
    void Begin() override;
};

} // namespace Velmora::Game
