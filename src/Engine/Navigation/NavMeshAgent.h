#pragma once

#include "Engine/Core/Component.h"

#include <vector>

namespace Velmora {

enum class ObstacleAvoidance { None, Low, Medium, Good, High };
VELMORA_ENUM(ObstacleAvoidance, None, Low, Medium, Good, High);

/// Walks its object over the walkable mesh toward a destination, steering around the other agents. It moves the
/// object once a frame, keeping its depth; when the object is moved by anything else, the agent follows it as far as
/// the mesh lets it. A disabled agent leaves its object alone; enabled again, it puts the object back on the mesh.
/// Calls on an agent that is disabled or finds no mesh near it do nothing and report nothing.
class NavMeshAgent final : public Component {
public:
    float Speed() const { return speed_; }
    void SetSpeed(float speed);
    float Acceleration() const { return acceleration_; }
    void SetAcceleration(float acceleration);
    /// Degrees per second, used only when it turns its object.
    float AngularSpeed() const { return angularSpeed_; }
    void SetAngularSpeed(float degreesPerSecond) { angularSpeed_ = degreesPerSecond; }
    /// It stops once the path left is this short.
    float StoppingDistance() const { return stoppingDistance_; }
    void SetStoppingDistance(float distance) { stoppingDistance_ = distance; }
    float Radius() const { return radius_; }
    ObstacleAvoidance Avoidance() const { return avoidance_; }
    void SetAvoidance(ObstacleAvoidance avoidance);

    /// Plans a path to the nearest point of the mesh to `target`. Setting again nearly the same point keeps the plan.
    bool SetDestination(Vec2 target);
    /// The point it walks to.
    Vec2 Destination() const { return destination_; }
    bool HasPath() const { return hasPath_; }
    /// Drops the path; the agent slows to a halt.
    void ResetPath();
    /// A stopped agent slows to a halt but keeps its path, and goes on when it is no longer stopped.
    bool IsStopped() const { return stopped_; }
    void SetStopped(bool stopped);
    /// The corners of the path from where it stands, both ends included; empty without a path.
    std::vector<Vec2> PathCorners() const;
    /// The length of the path left; 0 without a path.
    float RemainingDistance() const;
    bool CalculatePath(Vec2 target, std::vector<Vec2>& corners) const;

    Vec2 Velocity() const;
    /// Its velocity from now on, which steering then changes no faster than its acceleration allows.
    void SetVelocity(Vec2 velocity);
    /// Where its path and the others around it would have it go, before acceleration.
    Vec2 DesiredVelocity() const;
    /// Slides it by `offset` along the mesh at once, on top of its own motion.
    void Move(Vec2 offset);
    /// Puts it, without a path, at the nearest point of the mesh to `position`; false when the mesh is not near.
    bool Warp(Vec2 position);
    /// The same, with the depth the object takes.
    bool Warp(Vec3 position);
    bool IsOnNavMesh() const { return crowdIndex_ >= 0; }

    int ExecutionOrder() const override { return EngineOrder; }

private:
    VELMORA_DESCRIBED;
    friend class NavigationWorld;
    friend struct NavigationWorldImpl;

    void OnEnable() override;
    void OnDisable() override;
    void ParametersChanged();

    float speed_ = 3.5f;
    float acceleration_ = 8;
    float angularSpeed_ = 120;
    float stoppingDistance_ = 0;
    float radius_ = 0.5f;
    ObstacleAvoidance avoidance_ = ObstacleAvoidance::Medium;
    bool updatePosition_ = true;
    /// Turns the object to face where it goes, at `angularSpeed`.
    bool updateRotation_ = false;

    // Kept by the navigation world.
    int crowdIndex_ = -1;
    bool registered_ = false;
    Vec2 destination_;
    /// What the destination was found from, and on which build of the mesh.
    Vec2 target_;
    std::uint32_t targetBuild_ = 0;
    bool hasPath_ = false;
    bool stopped_ = false;
    /// Whether the crowd is now asked to walk the path.
    bool walking_ = false;
    Vec2 writtenPosition_;
};

} // namespace Velmora
