#pragma once

#include "Common/Movement/Flocking/FlockingSeekerState.h"
#include "RilletTools/Common/Timer.h"

#include <memory>
#include <vector>

namespace Velmora::Common {

class DirectToTarget;
class FlockingFollow;
class DashingFlockingFollow;

/// Walks straight to the target and keeps at the approach range, backing off when nearer.
class DirectToTargetState final : public FlockingSeeker2D::FollowStateBase {
public:
    explicit DirectToTargetState(const DirectToTarget& style) : directToTarget_(&style) {}
    void FrameStep() override;

private:
    const DirectToTarget* directToTarget_;
};

/// Follows the target with the agent, pushed apart from the flock and drifting sideways in bursts.
class FlockingFollowState final : public FlockingSeeker2D::FollowStateBase {
public:
    explicit FlockingFollowState(const FlockingFollow& style) : asset_(&style) {}
    void FrameStep() override;
    void MovementStyleChanged() override { ResetToFollow(); }

private:
    void Begin() override;
    void NewOscillation();

    Vec2 oscillationDirection_{};
    RilletTools::Timer oscilationTimer_;
    const FlockingFollow* asset_;
    Vec2 manualMove_{};
};

/// Walks with the agent while far from the target, behind corners or in wind; near it, stands and moves in dashes.
class IntervalFlockingFollowState final : public FlockingSeeker2D::FollowStateBase {
public:
    static constexpr float DefaultCornerCheckCoolDown = 0.2f;
    /// The first check of each state is offset by up to this, so that seekers made together do not ask together.
    static constexpr float CornerCheckJitter = 0.05f;
    /// A path of more corners than this, both ends counted, goes around something.
    static constexpr std::size_t DirectPathCorners = 3;

    explicit IntervalFlockingFollowState(const DashingFlockingFollow& style);
    ~IntervalFlockingFollowState() override;

    Vec2 Velocity() const override;
    void FrameStep() override;
    void MovementStyleChanged() override { ResetToFollow(); }
    bool ControlledByAgent() const { return controlledByAgent_; }
    bool FoundCorners() const { return foundCorners_; }

private:
    void Begin() override;
    void CheckCorners();
    void ResetDashes();

    const DashingFlockingFollow* asset_;
    std::vector<std::unique_ptr<FlockingSeeker2D::IntervalDash>> dashes_;
    RilletTools::Timer cornersCheckCooldown_;
    bool foundCorners_ = false;
    Vec2 velocity_{};
    bool controlledByAgent_ = false;
};

} // namespace Velmora::Common
