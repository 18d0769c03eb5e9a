#pragma once

#include "VelmoraGame/EnemyLogic/StateMachine/EnemyState.h"

namespace Velmora::Game {

/// The final state: it unhooks the enemy, and destroys its object unless that is already being destroyed.
class EnemyCleanupState final : public EnemyState {
public:
    explicit EnemyCleanupState(bool destroyed) : destroyed_(destroyed) {}

    bool IsFinal() const override { return true; }
    bool LockDirection() const override { return true; }
    bool IsCombatState() const override { return false; }
    void OnPlayerHasControlChanged(bool /*hasControl*/) override {}
    void OnMoveStateChanged() override {}

    bool Destroyed() const { return destroyed_; }

private:
    void Begin() override;

    bool destroyed_;
};

} // namespace Velmora::Game
