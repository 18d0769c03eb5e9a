#pragma once

#include "Common/Movement/Flocking/FlockingSeeker2D.h"
#include "Common/StateMachines/StateMachine.h"

namespace Velmora::Common {

/// A way of steering. Requests reach the current state, whose base answers start a dash, a stop or a scripted move.
class FlockingSeeker2D::State : public Common::State<FlockingSeeker2D*, FlockingSeeker2D::State> {
public:
    FlockingSeeker2D& Seeker() const { return *Context(); }

    virtual Vec2 Velocity() const;
    virtual void OnTargetChanged() {}
    virtual void PhysicsStep() {}
    virtual void FrameStep() {}
    virtual void DashRequest(Vec3 direction, float distance, float speed, const AnimationCurve* positionCurve,
                             Callback<> callback, bool isBackwards);
    virtual void StopRequested(float seconds, Vec3 lookDirection, Callback<> callback, StopId stop);
    /// A stop request of this id ends; only a stopped state holds any.
    virtual void StopEnded(StopId /*stop*/) {}
    virtual void DoDialogueMoveTo(Vec3 target, std::optional<float> speed, bool flip, Callback<bool> callback);
    virtual void MovementStyleChanged() {}

    /// To a fresh follow state of the style in force.
    void ResetToFollow();
    void RefreshFollowState() { ResetToFollow(); }
    /// After a dash, stop or scripted move: following with a target, else no target.
    void ReturnToFollowOrIdle();
    /// This frame's displacement away from a target that is too near.
    Vec2 GetPullAway() const;
    /// Toward the target or to either side, whichever leads most toward the agent's destination.
    Vec2 GetBestEscapeDirection() const;
    /// The desired area's nearest point while in an undesired area; else the target, upwind.
    Vec3 GetArenaInfluencedMovementTarget() const;
    /// Drifts the agent with the wind for this frame, when the seeker has wind enabled.
    void ApplyWind() const;
    /// The seekers in the push area pushing this one away, `pushForce` per second each.
    Vec2 FlockPush(float pushForce) const;
};

class FlockingSeeker2D::StateMachine final : public Common::StateMachine<FlockingSeeker2D*, FlockingSeeker2D::State> {
protected:
    std::shared_ptr<FlockingSeeker2D::State> DefaultState() override;
};

/// The base of the states that follow the target in a movement style; without a target it gives up following.
class FlockingSeeker2D::FollowStateBase : public FlockingSeeker2D::State {
public:
    void OnTargetChanged() override { LeaveWithoutTarget(); }

protected:
    void Begin() override { LeaveWithoutTarget(); }
    /// True when it left.
    bool LeaveWithoutTarget();
};

} // namespace Velmora::Common
