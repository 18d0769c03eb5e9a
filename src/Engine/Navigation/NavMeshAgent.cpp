/*
 * Forwards an agent's calls to the NavigationWorld, which does the planning and moving and, as a
 * friend, keeps the agent's private state. OnEnable and OnDisable add and remove the agent, and
 * most calls check `registered_` first, giving zero, empty or false without it. Setters store
 * their value before telling the world, so settings made on an unregistered agent are kept.
 */
#include "Engine/Navigation/NavMeshAgent.h"

#include "Engine/Content/Type.h"
#include "Engine/Navigation/NavigationWorld.h"

namespace Velmora {

void NavMeshAgent::OnEnable() {
    NavigationWorld::Get().AddAgent(*this);
}

void NavMeshAgent::OnDisable() {
    // Leaving must not require a world: when none exists there is nothing to be removed from.
    if (NavigationWorld* world = NavigationWorld::IfMade())
        world->RemoveAgent(*this);
}

void NavMeshAgent::ParametersChanged() {
    if (registered_)
        NavigationWorld::Get().ApplyParameters(*this);
}

void NavMeshAgent::SetSpeed(float speed) {
    speed_ = speed;
    ParametersChanged();
}

void NavMeshAgent::SetAcceleration(float acceleration) {
    acceleration_ = acceleration;
    ParametersChanged();
}

void NavMeshAgent::SetAvoidance(ObstacleAvoidance avoidance) {
    avoidance_ = avoidance;
    ParametersChanged();
}

bool NavMeshAgent::SetDestination(Vec2 target) {
    return registered_ && NavigationWorld::Get().RequestDestination(*this, target);
}

void NavMeshAgent::ResetPath() {
    // The flag drops even when the agent is unregistered, and before the world is asked to
    // reconsider whether it walks.
    hasPath_ = false;
    if (registered_)
        NavigationWorld::Get().RefreshWalking(*this);
}

void NavMeshAgent::SetStopped(bool stopped) {
    stopped_ = stopped;
    if (registered_)
        NavigationWorld::Get().RefreshWalking(*this);
}

std::vector<Vec2> NavMeshAgent::PathCorners() const {
    return registered_ ? NavigationWorld::Get().PathCorners(*this) : std::vector<Vec2>();
}

float NavMeshAgent::RemainingDistance() const {
    return registered_ ? NavigationWorld::Get().RemainingDistance(*this) : 0.0f;
}

bool NavMeshAgent::CalculatePath(Vec2 target, std::vector<Vec2>& corners) const {
    // Cleared first, so that corners from an earlier call do not survive a refusal.
    corners.clear();
    return IsOnNavMesh() && NavigationWorld::Get().CalculatePath(Position2D(), target, corners);
}

Vec2 NavMeshAgent::Velocity() const {
    return registered_ ? NavigationWorld::Get().Velocity(*this) : Vec2();
}

void NavMeshAgent::SetVelocity(Vec2 velocity) {
    if (registered_)
        NavigationWorld::Get().SetVelocity(*this, velocity);
}

Vec2 NavMeshAgent::DesiredVelocity() const {
    return registered_ ? NavigationWorld::Get().DesiredVelocity(*this) : Vec2();
}

void NavMeshAgent::Move(Vec2 offset) {
    if (registered_)
        NavigationWorld::Get().Move(*this, offset);
}

bool NavMeshAgent::Warp(Vec2 position) {
    // Keeps the object's present depth, as the 2D position has none to give.
    return Warp(Vec3(position, GetObject().Position().z));
}

bool NavMeshAgent::Warp(Vec3 position) {
    return registered_ && NavigationWorld::Get().Warp(*this, position);
}

VELMORA_TYPE(NavMeshAgent, Component) {
    type.Field("speed", &NavMeshAgent::speed_).OnChanged(&NavMeshAgent::ParametersChanged);
    type.Field("acceleration", &NavMeshAgent::acceleration_).OnChanged(&NavMeshAgent::ParametersChanged);
    // Has no change hook, unlike speed or radius: nothing is pushed to the world, just as
    // SetAngularSpeed only stores the value.
    type.Field("angularSpeed", &NavMeshAgent::angularSpeed_);
    type.Field("stoppingDistance", &NavMeshAgent::stoppingDistance_);
    type.Field("radius", &NavMeshAgent::radius_).OnChanged(&NavMeshAgent::ParametersChanged);
    type.Field("avoidance", &NavMeshAgent::avoidance_).OnChanged(&NavMeshAgent::ParametersChanged);
    type.Field("updatePosition", &NavMeshAgent::updatePosition_);
    type.Field("updateRotation", &NavMeshAgent::updateRotation_);
}

} // namespace Velmora
