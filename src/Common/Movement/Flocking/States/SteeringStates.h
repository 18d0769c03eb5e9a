#pragma once

#include "Common/Movement/Flocking/FlockingSeekerState.h"
#include "Engine/Core/Curve.h"
#include "Engine/Navigation/NavMeshAgent.h"

#include <optional>
#include <vector>

namespace Velmora::Common {

/// Nothing to follow: the seeker stands until it gets a target.
class NoTargetState final : public FlockingSeeker2D::State {
public:
    void OnTargetChanged() override { ResetToFollow(); }
};

/// Holds the agent's avoidance and acceleration aside while a state moves or holds the seeker itself.
class AgentOverride {
public:
    void Take(NavMeshAgent& agent);
    void Restore(NavMeshAgent& agent) const;

private:
    ObstacleAvoidance avoidance_ = ObstacleAvoidance::None;
    float acceleration_ = 0;
};

/// Stands still for a time, looking one way. Further stops extend it; an infinite stop holds it until its
/// requester ends it, so that a stop that nobody ends cannot freeze the seeker for good.
class StoppedState final : public FlockingSeeker2D::State {
public:
    StoppedState(float seconds, Vec3 lookDirection, Callback<> callback, FlockingSeeker2D::StopId stop);

    void FrameStep() override;
    void StopRequested(float seconds, Vec3 lookDirection, Callback<> callback, FlockingSeeker2D::StopId stop) override;
    void StopEnded(FlockingSeeker2D::StopId stop) override;

    /// The finite seconds asked for so far.
    float Duration() const { return duration_; }
    bool Held() const { return !holds_.empty(); }

private:
    void Begin() override;
    void End() override;
    void Take(float seconds, FlockingSeeker2D::StopId stop);
    void LeaveWhenOver();

    Vec3 direction_;
    float duration_ = 0;
    Callback<> callback_;
    std::vector<FlockingSeeker2D::StopId> holds_;
    AgentOverride saved_;
};

/// What every dash keeps: where, how far, how fast, with which speed curve, and whom to tell.
struct DashMotion {
    Vec3 direction{};
    float distance = 0;
    float speed = 0;
    /// The derivative of the position curve, when there was one.
    std::optional<AnimationCurve> speedCurve;
    float duration = 0;
    Callback<> callback;

    DashMotion() = default;
    DashMotion(Vec3 direction, float distance, float speed, const AnimationCurve* positionCurve, Callback<> callback);
    /// This frame's distance at `elapsed` seconds into the dash.
    float Step(float elapsed) const;
    bool IsOver(float elapsed) const { return duration == 0 || elapsed > duration; }
};

/// Dashes along the mesh with the agent's own steering off.
class DashState final : public FlockingSeeker2D::State {
public:
    DashState(DashMotion motion, bool isBackwards);

    void FrameStep() override;
    const DashMotion& Motion() const { return motion_; }

private:
    void Begin() override;
    void End() override;

    DashMotion motion_;
    bool isBackwards_;
    AgentOverride saved_;
};

/// A dash that moves the object itself, with the agent off for at least a part of it; afterwards the agent is on
/// again and stands on the mesh, however the dash ended.
class OffMeshDashState : public FlockingSeeker2D::State {
protected:
    explicit OffMeshDashState(DashMotion motion) : motion_(std::move(motion)) {}

    /// Back to following, then the callback.
    void RegularExit();
    void End() override;
    void MoveObject(float step);

    DashMotion motion_;

private:
    bool wasRegularExit_ = false;
};

/// A dash that starts with the agent off: it moves the object directly and turns the agent on again once past
/// half-way on walkable ground, or at the latest when it ends.
class IntoCollisionDashState final : public OffMeshDashState {
public:
    /// Of the dash, after which it tries to stand on the mesh again.
    static constexpr float CollisionsCheckThreshold = 0.5f;

    IntoCollisionDashState(DashMotion motion, bool isBackwards);

    void FrameStep() override;
    void DashRequest(Vec3 direction, float distance, float speed, const AnimationCurve* positionCurve,
                     Callback<> callback, bool isBackwards) override;

private:
    void Begin() override;
    void TryEnableCollisions();

    bool isBackwards_;
    bool collisionsEnabled_ = false;
};

/// A scripted straight move through anything, with the agent off until it ends.
class NonCollisionDashState final : public OffMeshDashState {
public:
    NonCollisionDashState(DashMotion motion, bool flip);

    void FrameStep() override;

private:
    void Begin() override;

    bool flip_;
};

} // namespace Velmora::Common
