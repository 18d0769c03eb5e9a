#pragma once

#include "Engine/Core/Math.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/TimedStepComponent.h"

namespace Velmora::Game {

/// Keeps the enemy turned towards its target until a moment of the step, then locks the attack's direction,
/// distance and target position into the blackboard for the steps that follow. Disabled, it only clears
/// "has-aimed", so that telegraphs keep following the target.
class AttackAimStepComponent : public TimedStepComponent {
public:
    AttackAimStepComponent(float aimTimeNormalized, bool enabled)
        : aimTimeNormalized_(aimTimeNormalized), enabled_(enabled) {}

    float NormalizedFireTimeBase() const override { return aimTimeNormalized_; }
    bool ForceFire() const override { return true; }
    /// Never fires here, even at moment 0: the first update or the step's end does.
    void Begin() override;

    Vec2 Direction() const { return direction_; }
    Vec3 Position() const { return position_; }

protected:
    void OnUpdate() override;
    void OnFired() override;

private:
    float aimTimeNormalized_;
    bool enabled_;
    Vec2 direction_{};
    Vec3 position_{};
};

} // namespace Velmora::Game
