#pragma once

#include "Engine/Core/Component.h"

#include <optional>

class b2Body;

namespace Velmora {

class Collider2D;
class PhysicsWorld;
struct PhysicsWorldImpl;

/// Dynamic bodies are moved by forces, contacts and their velocity; kinematic ones only by their velocity and
/// MovePosition; static ones not at all.
enum class RigidbodyType2D { Dynamic, Kinematic, Static };
VELMORA_ENUM(RigidbodyType2D, Dynamic, Kinematic, Static);

enum class ForceMode2D {
    /// Newtons, applied over the next step.
    Force,
    /// A change of momentum, at once.
    Impulse
};
VELMORA_ENUM(ForceMode2D, Force, Impulse);

enum class RigidbodyInterpolation2D {
    None,
    /// Between steps, the object is drawn between the last two steps' poses.
    Interpolate
};
VELMORA_ENUM(RigidbodyInterpolation2D, None, Interpolate);

/// Moves its object, and the colliders on it and below it, by simulation. The physics step writes the pose back to
/// the object, keeping its depth; writing the object's pose teleports the body and keeps its velocity.
/// Forces add up until the next step. A velocity that is set reads back at once and stays until something changes it.
/// Seen from above, bodies do not spin unless they are let to: rotation starts frozen. Values that are not finite
/// are refused with ArgumentError, since the simulation cannot recover from them.
class Rigidbody2D final : public Component {
public:
    RigidbodyType2D BodyType() const { return bodyType_; }
    void SetBodyType(RigidbodyType2D type);
    bool IsSimulated() const { return simulated_; }
    /// A body that is not simulated has no contacts and does not move.
    void SetSimulated(bool simulated);

    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    /// Degrees per second, counter-clockwise.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    float Mass() const { return mass_; }
    void SetMass(float mass);
    float Drag() const { return drag_; }
    void SetDrag(float drag);
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    float GravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    bool FreezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);
    bool FreezePositionX() const { return freezePositionX_; }
    bool FreezePositionY() const { return freezePositionY_; }
    void SetFreezePosition(bool x, bool y);
    RigidbodyInterpolation2D Interpolation() const { return interpolation_; }
    void SetInterpolation(RigidbodyInterpolation2D interpolation) { interpolation_ = interpolation; }

    /// The body's own pose, which an interpolated object trails.
    Vec2 Position() const;
    float Rotation() const;
    /// Teleports the body and its object.
    void SetPosition(Vec2 position);
    void SetRotation(float degrees);
    /// Carries the body to `position` during the next step, touching what lies on the way.
    void MovePosition(Vec2 position);
    void MoveRotation(float degrees);

    /// The colliders that ride it now.
    std::vector<Ref<Collider2D>> AttachedColliders() const;

    int ExecutionOrder() const override { return EngineOrder - 1; }

private:
    VELMORA_DESCRIBED;
    friend class PhysicsWorld;
    friend struct PhysicsWorldImpl;
    friend class Collider2D;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void SettingsChanged();

    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    bool simulated_ = true;
    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    float gravityScale_ = 1;
    bool freezeRotation_ = true;
    bool freezePositionX_ = false;
    bool freezePositionY_ = false;
    RigidbodyInterpolation2D interpolation_ = RigidbodyInterpolation2D::None;
    /// The velocity content starts it with, and what it keeps while it has no body.
    Vec2 velocity_;
    float angularVelocity_ = 0;

    // Kept by the physics world.
    b2Body* body_ = nullptr;
    std::optional<Vec2> moveTarget_;
    std::optional<float> rotationTarget_;
    Vec2 previousPosition_;
    float previousRotation_ = 0;
    /// The pose it last gave its object, to tell its own writes from a teleport.
    Vec2 writtenPosition_;
    float writtenRotation_ = 0;
    /// How many colliders ride it: a body that leaves the world with none has none to hand on.
    int riders_ = 0;
    bool poseChanged_ = true;
};

} // namespace Velmora
