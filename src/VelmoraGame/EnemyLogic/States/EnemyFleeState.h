#pragma once

#include "VelmoraGame/EnemyLogic/StateMachine/EnemyState.h"

namespace Velmora::Game {

/// Takes a defeated enemy away, running off with a flicker, then removes it.
class EnemyFleeState : public EnemyState {
public:
    EnemyFleeState(Vec3 direction, bool wasCritical);

    bool IsCombatState() const override { return false; }
    void Update() override;
    void OnPlayerHasControlChanged(bool /*hasControl*/) override {}

    Vec3 Direction() const { return direction_; }
    bool WasCritical() const { return wasCritical_; }

protected:
    void Begin() override;
    virtual float FlashDelay() const;
    virtual void InitializeAnimationAndDirection();
    virtual void UpdateMovement();
    virtual void UpdateFlash();

    Vec3 direction_;
    bool wasCritical_;
};

} // namespace Velmora::Game
