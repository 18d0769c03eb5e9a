#pragma once

#include "Common/Movement/Flocking/FlockingSeeker2D.h"
#include "Common/Movement/Flocking/States/IntervalDashes.h"
#include "Engine/Content/Asset.h"

#include <memory>

namespace Velmora::Common {

/// How a seeker follows its target when it is not dashing, stopped or moved by a script: the style in force makes
/// the seeker's follow state each time it returns to following.
class MovementStyle : public Asset {
public:
    virtual std::shared_ptr<FlockingSeeker2D::State> GenerateState() const = 0;
    virtual void OnActivate(FlockingSeeker2D& /*seeker*/) const {}
    virtual void OnDeactivate(FlockingSeeker2D& /*seeker*/) const {}

private:
    VELMORA_DESCRIBED;
};

/// Walks straight to the target and keeps at the approach range.
class DirectToTarget final : public MovementStyle {
public:
    std::shared_ptr<FlockingSeeker2D::State> GenerateState() const override;

private:
    VELMORA_DESCRIBED;
};

/// Follows the target, pushed apart from the other seekers and drifting sideways around it in short random bursts.
class FlockingFollow final : public MovementStyle {
public:
    std::shared_ptr<FlockingSeeker2D::State> GenerateState() const override;

    float pushForce = 5;
    float oscillationPauseMin = 1.25f;
    float oscillationPauseMax = 0.75f;
    float oscillationDuration = 0.3f;
    float oscillationAngleRange = 45;

private:
    VELMORA_DESCRIBED;
};

/// Walks with the agent while far, around corners or in wind; near the target it stands and moves only in short
/// dashes: sideways around the target and into a ring and angle band around it.
class DashingFlockingFollow final : public MovementStyle {
public:
    std::shared_ptr<FlockingSeeker2D::State> GenerateState() const override;

    float pushForce = 5;
    float directFollowRange = 6;
    FlockingSeeker2D::PositioningDash::Preset positionDash;
    FlockingSeeker2D::OscillationDash::Preset oscillationDash;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Common
