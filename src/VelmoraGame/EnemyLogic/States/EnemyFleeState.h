#pragma once

#include "Engine/Core/Math.h"
#include "RilletTools/Common/Timer.h"
#include "VelmoraGame/EnemyLogic/StateMachine/EnemyState.h"

namespace Velmora::Game {

/// Takes a defeated enemy away: it runs off along the push of its defeat, flickers out after a moment, and is removed
/// after `cleanupTime` seconds.
class EnemyFleeState : public EnemyState {
public:
    EnemyFleeState(Vec3 direction, bool wasCritical);

    bool IsCombatState() const override { return false; }
    void Update() override;
    void OnPlayerHasControlChanged(bool /*hasControl*/) override {}

    Vec3 Direction() const { return direction_; }
    bool WasCritical() const { return wasCritical_; }
    float FleeSpeed() const;
    const std::string& FleeAnimation() const;

protected:
    void Begin() override;
    /// Seconds of flight before the flicker starts.
    virtual float FlashDelay() const;
    virtual void InitializeAnimationAndDirection();
    virtual void UpdateMovement();
    virtual void UpdateFlash();
    /// The sprite's colour with this alpha, unclamped.
    void ShowAlpha(float alpha) const;

    Vec3 direction_;
    bool wasCritical_;
    /// Seconds of flight before the enemy is removed.
    float cleanupTime_ = 5;
    RilletTools::Timer timer_;
    Color spriteColor_;
};

} // namespace Velmora::Game
