#pragma once

#include "VelmoraGame/EnemyLogic/StateMachine/EnemyState.h"

namespace Velmora::Game {

/// The inert state of an enemy with no stance: before it is initialised, and after its defeat.
class EnemyDisabledState final : public EnemyState {
public:
    bool IsCombatState() const override { return false; }
    void OnPlayerHasControlChanged(bool /*hasControl*/) override {}
    void OnTargetUpdated() override {}

private:
    void Begin() override;

    bool wasAnimating_ = false;
};

} // namespace Velmora::Game
