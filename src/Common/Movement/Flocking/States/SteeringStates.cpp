/*
 * Holds a seeker still or dashes it in a set direction, then hands it back to following or idling.
 * The stop and the plain dash keep the agent on the mesh and borrow its avoidance and acceleration
 * from Begin to End. The off-mesh dashes move the object directly, and their End puts the agent
 * back on the mesh. Callbacks are taken out of the state before they run, since they may change
 * the seeker's state themselves.
 */
#include "Common/Movement/Flocking/States/SteeringStates.h"

#include "Common/Geometry/AnimationCurveExtensions.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Navigation/Navigation.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Velmora::Common {

namespace {
/// How a position curve becomes the dash's speed curve.
constexpr int SpeedCurveResolution = 200;
constexpr float SpeedCurveSmoothing = 0.2f;
/// How near the mesh must be for a dash without collisions to stand on it again.
constexpr float MeshReach = 0.1f;

Vec2 Look(Vec3 direction, bool backwards) {
    const Vec2 look(direction);
    return backwards ? -look : look;
}

/// A callback that may end its holder runs after it is taken out.
void Invoke(Callback<>& callback) {
    std::exchange(callback, {})();
}

void StandOnMesh(FlockingSeeker2D& seeker) {
    NavMeshAgent& agent = *seeker.Agent();
    agent.SetVelocity({});
    // The dash moved the object without the agent, so the agent is enabled and then warped to
    // where the object now stands.
    agent.SetEnabled(true);
    agent.Warp(seeker.Position());
}
} // namespace

// Saves the settings before overwriting them. A second Take without a Restore between would save
// the overrides and lose the agent's own values.
void AgentOverride::Take(NavMeshAgent& agent) {
    avoidance_ = agent.Avoidance();
    acceleration_ = agent.Acceleration();
    agent.SetAvoidance(ObstacleAvoidance::None);
    agent.SetAcceleration(0);
}

void AgentOverride::Restore(NavMeshAgent& agent) const {
    agent.SetAvoidance(avoidance_);
    agent.SetAcceleration(acceleration_);
}

StoppedState::StoppedState(float seconds, Vec3 lookDirection, Callback<> callback, FlockingSeeker2D::StopId stop)
    : direction_(lookDirection), callback_(std::move(callback)) {
    Take(seconds, stop);
}

void StoppedState::Take(float seconds, FlockingSeeker2D::StopId stop) {
    // An infinite stop is held until StopEnded gets its id. Finite stops add up: 2 and 3 seconds
    // make 5, counted from the start of the state. Zero, negative or NaN seconds add nothing.
    if (std::isinf(seconds) && seconds > 0)
        holds_.push_back(stop);
    else if (seconds > 0)
        duration_ += seconds;
}

void StoppedState::Begin() {
    NavMeshAgent& agent = *Seeker().Agent();
    agent.SetStopped(true);
    agent.SetVelocity({});
    saved_.Take(agent);
    Seeker().SetLookDirection(Vec2(direction_));
}

void StoppedState::FrameStep() {
    Seeker().Agent()->SetVelocity({});
    LeaveWhenOver();
}

void StoppedState::StopRequested(float seconds, Vec3 lookDirection, Callback<> callback,
                                 FlockingSeeker2D::StopId stop) {
    // The earlier request's callback runs before the new one replaces it. If it moved the seeker
    // out of this state, the state touches nothing further.
    Invoke(callback_);
    if (!IsActive())
        return;
    callback_ = std::move(callback);
    direction_ = lookDirection;
    Seeker().SetLookDirection(Vec2(direction_));
    Take(seconds, stop);
}

void StoppedState::StopEnded(FlockingSeeker2D::StopId stop) {
    // An id that is not held changes nothing.
    if (std::erase(holds_, stop) > 0)
        LeaveWhenOver();
}

void StoppedState::LeaveWhenOver() {
    // Both conditions must hold: with a 2-second stop and a hold released after 1 second, the
    // seeker still waits out the 2 seconds.
    if (holds_.empty() && TimeInState() > duration_)
        ReturnToFollowOrIdle();
}

void StoppedState::End() {
    NavMeshAgent& agent = *Seeker().Agent();
    agent.SetVelocity({});
    // Restored before the callback runs, so that the callback meets the agent with its own
    // settings.
    saved_.Restore(agent);
    Invoke(callback_);
}

// A zero distance gives a zero duration without dividing, so speed may then be zero as well.
DashMotion::DashMotion(Vec3 direction, float distance, float speed, const AnimationCurve* positionCurve,
                       Callback<> callback)
    : direction(direction), distance(distance), speed(speed), duration(distance == 0 ? 0 : distance / speed),
      callback(std::move(callback)) {
    // The curve gives position over time, so its slope scales the speed: a straight line from 0 to
    // 1 has slope 1 and keeps the speed constant.
    if (positionCurve)
        speedCurve = AnimationCurveExtensions::Derivative(*positionCurve, SpeedCurveResolution, SpeedCurveSmoothing);
    Log::Info("<color='red'>Started Dash dir: ({}, {}, {}), dist: {}, speed: {}</color>", direction.x, direction.y,
              direction.z, distance, speed);
}

float DashMotion::Step(float elapsed) const {
    // Dividing the elapsed time by a zero duration would give no usable point on the curve.
    if (duration == 0)
        return 0;
    const float speedNow = speedCurve ? speed * speedCurve->Evaluate(elapsed / duration) : speed;
    return speedNow * Time::Delta();
}

DashState::DashState(DashMotion motion, bool isBackwards) : motion_(std::move(motion)), isBackwards_(isBackwards) {}

void DashState::Begin() {
    NavMeshAgent& agent = *Seeker().Agent();
    agent.SetStopped(true);
    agent.SetVelocity({});
    saved_.Take(agent);
    Seeker().SetLookDirection(Look(motion_.direction, isBackwards_));
}

void DashState::FrameStep() {
    NavMeshAgent& agent = *Seeker().Agent();
    // With the agent's velocity at zero, the dash step below is the movement this state asks for.
    agent.SetVelocity({});
    agent.Move(Vec2(motion_.direction) * motion_.Step(TimeInState()));
    if (motion_.IsOver(TimeInState()))
        ReturnToFollowOrIdle();
}

void DashState::End() {
    NavMeshAgent& agent = *Seeker().Agent();
    agent.SetVelocity({});
    saved_.Restore(agent);
    Invoke(motion_.callback);
}

// The callback is taken out first and called after the request to leave, so it runs once the dash
// has handed over. The flag tells End to leave the callback alone.
void OffMeshDashState::RegularExit() {
    wasRegularExit_ = true;
    Callback<> callback = std::exchange(motion_.callback, {});
    ReturnToFollowOrIdle();
    callback();
}

void OffMeshDashState::End() {
    // Done on an interrupted dash too, so the next state gets an enabled agent.
    StandOnMesh(Seeker());
    if (!wasRegularExit_)
        Invoke(motion_.callback);
}

void OffMeshDashState::MoveObject(float step) {
    SceneObject& object = Seeker().GetObject();
    object.SetPosition(object.Position() + motion_.direction * step);
}

IntoCollisionDashState::IntoCollisionDashState(DashMotion motion, bool isBackwards)
    : OffMeshDashState(std::move(motion)), isBackwards_(isBackwards) {}

// Leaves the agent's enabled state as it finds it; the object is moved directly until
// TryEnableCollisions succeeds.
void IntoCollisionDashState::Begin() {
    Seeker().SetLookDirection(Look(motion_.direction, isBackwards_));
}

void IntoCollisionDashState::FrameStep() {
    const float elapsed = TimeInState();
    if (motion_.duration != 0) {
        const float step = motion_.Step(elapsed);
        if (collisionsEnabled_) {
            Seeker().Agent()->Move(Vec2(motion_.direction) * step);
        } else {
            MoveObject(step);
            // Past the threshold, a share of the duration, the mesh is looked for on each frame
            // until found; from the next frame the agent carries the dash.
            if (elapsed / motion_.duration > CollisionsCheckThreshold)
                TryEnableCollisions();
        }
    }
    if (motion_.IsOver(elapsed))
        RegularExit();
}

void IntoCollisionDashState::TryEnableCollisions() {
    if (!Navigation::SamplePosition(Seeker().Position2D(), MeshReach))
        return;
    NavMeshAgent& agent = *Seeker().Agent();
    agent.SetEnabled(true);
    agent.Warp(Seeker().Position());
    collisionsEnabled_ = true;
}

// Leaves through ExitTo and not RegularExit, so wasRegularExit_ stays false and running the old
// dash's callback falls to End.
void IntoCollisionDashState::DashRequest(Vec3 direction, float distance, float speed,
                                         const AnimationCurve* positionCurve, Callback<> callback, bool isBackwards) {
    ExitTo(std::make_shared<DashState>(DashMotion(direction, distance, speed, positionCurve, std::move(callback)),
                                       isBackwards));
}

NonCollisionDashState::NonCollisionDashState(DashMotion motion, bool flip)
    : OffMeshDashState(std::move(motion)), flip_(flip) {}

void NonCollisionDashState::Begin() {
    NavMeshAgent& agent = *Seeker().Agent();
    // Only an agent that stands on the mesh is told to stop. It is then disabled in either case,
    // which leaves the positioning to MoveObject.
    if (agent.IsOnNavMesh())
        agent.SetStopped(true);
    agent.SetEnabled(false);
    const Vec2 look(motion_.direction);
    // The flip mirrors left and right only: (1, 0.5) becomes (-1, 0.5), where a backwards dash
    // would look to (-1, -0.5).
    Seeker().SetLookDirection(flip_ ? Vec2(-look.x, look.y) : look);
}

void NonCollisionDashState::FrameStep() {
    const float elapsed = TimeInState();
    if (motion_.duration != 0)
        MoveObject(motion_.Step(elapsed));
    if (motion_.IsOver(elapsed))
        RegularExit();
}

} // namespace Velmora::Common
