/*
 * Steers a seeker each frame while it follows its target, with one state per movement style. The
 * direct state leaves the walking to the agent, the flocking state adds its own move to the
 * agent's path, and the interval state switches between the agent and its own dashes. The last two
 * set up their timers in Begin, and go no further there if the base's Begin leaves them inactive.
 */
#include "Common/Movement/Flocking/States/FollowStates.h"

#include "Common/Movement/Flocking/MovementStyles/MovementStyle.h"
#include "Common/Movement/WindArea.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Navigation/NavMeshAgent.h"

namespace Velmora::Common {

void DirectToTargetState::FrameStep() {
    FlockingSeeker2D& seeker = Seeker();
    NavMeshAgent& agent = *seeker.Agent();
    const float range = seeker.ApproachRange();
    const Vec2 target(seeker.Target()->Position());
    agent.SetStopped(false);
    // Too near, the seeker heads for the point at the range on its own side of the target, with no
    // stopping distance to hold it short. For a target at (0, 0), a seeker at (1, 0) and a range
    // of 3, that point is (3, 0).
    if (seeker.DistanceToTarget() < range) {
        agent.SetStoppingDistance(0);
        agent.SetDestination(target + Normalized(seeker.FromTarget()) * range);
    } else {
        agent.SetDestination(target);
        agent.SetStoppingDistance(range);
    }
    seeker.SetLookDirection(seeker.ToTarget());
}

void FlockingFollowState::Begin() {
    FollowStateBase::Begin();
    if (IsActive())
        NewOscillation();
}

void FlockingFollowState::NewOscillation() {
    // The blend works whichever bound is larger: the defaults 1.25 and 0.75 with a random value of
    // 0.5 give 1 second.
    const float pause =
        asset_->oscillationPauseMin + (asset_->oscillationPauseMax - asset_->oscillationPauseMin) * Random::Value();
    oscilationTimer_.StartCountdown(pause);
    float angle = Random::Range(-asset_->oscillationAngleRange, asset_->oscillationAngleRange);
    if (Random::Value() > 0.5f)
        angle += 180;
    const Vec2 from = Seeker().FromTarget();
    // Swapping the parts to (y, -x) gives a right angle to the line from the target: (0, 2)
    // becomes (2, 0). The random angle then tilts it, and the added 180 picks the other side.
    oscillationDirection_ = Rotated(Normalized(Vec2(from.y, -from.x)), angle);
}

void FlockingFollowState::FrameStep() {
    FlockingSeeker2D& seeker = Seeker();
    NavMeshAgent& agent = *seeker.Agent();
    agent.SetStopped(false);
    agent.SetDestination(Vec2(GetArenaInfluencedMovementTarget()));
    agent.SetStoppingDistance(0);
    manualMove_ = {};
    seeker.SetLookDirection(seeker.ToTarget());
    if (!seeker.ApproachModeOn()) {
        manualMove_ += FlockPush(asset_->pushForce);
        if (oscilationTimer_.CoutdownOver()) {
            // Move takes a displacement, so the drift is scaled by frame time: a force of 5 over
            // 0.02 seconds moves 0.1.
            manualMove_ += oscillationDirection_ * (asset_->pushForce * Time::Delta());
            if (oscilationTimer_.ElapsedSeconds() > asset_->oscillationDuration)
                NewOscillation();
        }
    }
    ApplyWind();
    manualMove_ += GetPullAway();
    agent.Move(manualMove_);
}

IntervalFlockingFollowState::IntervalFlockingFollowState(const DashingFlockingFollow& style) : asset_(&style) {}
IntervalFlockingFollowState::~IntervalFlockingFollowState() = default;

void IntervalFlockingFollowState::Begin() {
    FollowStateBase::Begin();
    if (!IsActive())
        return;
    FlockingSeeker2D& seeker = Seeker();
    seeker.Agent()->SetStoppingDistance(asset_->directFollowRange);
    dashes_.clear();
    dashes_.push_back(asset_->oscillationDash.Build(seeker));
    dashes_.push_back(asset_->positionDash.Build(seeker));
    cornersCheckCooldown_.StartCountdown(DefaultCornerCheckCoolDown +
                                         Random::Range(-CornerCheckJitter, CornerCheckJitter));
    ResetDashes();
}

Vec2 IntervalFlockingFollowState::Velocity() const {
    // During dashes the agent's own velocity is held at zero, so the dash velocity is reported
    // instead.
    return controlledByAgent_ ? FollowStateBase::Velocity() : velocity_;
}

void IntervalFlockingFollowState::FrameStep() {
    FlockingSeeker2D& seeker = Seeker();
    NavMeshAgent& agent = *seeker.Agent();
    seeker.SetLookDirection(seeker.ToTarget());
    ApplyWind();
    // The push lasts only if the agent stays in control; the dash path below zeroes this velocity
    // again.
    agent.SetVelocity(agent.Velocity() + FlockPush(asset_->pushForce));
    CheckCorners();
    const bool inWind = seeker.windEnabled && seeker.windChecker && !seeker.windChecker->InTouch().empty();
    controlledByAgent_ = inWind || seeker.DistanceToTarget() >= asset_->directFollowRange || foundCorners_;
    if (controlledByAgent_) {
        agent.SetStopped(false);
        agent.SetDestination(Vec2(GetArenaInfluencedMovementTarget()));
        // Restarting the pauses on each agent-driven frame means a dash waits a full pause after
        // the agent gives up control.
        ResetDashes();
        return;
    }
    agent.SetVelocity({});
    agent.SetStopped(true);
    agent.ResetPath();
    velocity_ = {};
    for (const auto& dash : dashes_)
        velocity_ += dash->CurrentVelocity();
    velocity_ += GetPullAway();
    agent.Move(velocity_ * Time::Delta());
}

void IntervalFlockingFollowState::CheckCorners() {
    if (!cornersCheckCooldown_.CoutdownOver())
        return;
    foundCorners_ = false;
    std::vector<Vec2> corners;
    // A failed path counts as no corners; a path of 3 corners is still direct, one of 4 is not.
    if (Seeker().Agent()->CalculatePath(Vec2(Seeker().Target()->Position()), corners) &&
        corners.size() > DirectPathCorners)
        foundCorners_ = true;
    cornersCheckCooldown_.StartCountdown(DefaultCornerCheckCoolDown);
}

void IntervalFlockingFollowState::ResetDashes() {
    for (const auto& dash : dashes_)
        dash->Reset();
}

} // namespace Velmora::Common
