/*
 * Holds a body's settings in plain fields and carries them to a Box2D body while `body_` is set.
 * Enabling and disabling register the component with the physics world, and most setters store the
 * value first, then have the world refresh the body from the fields. Velocities and forces go
 * straight to the Box2D body, while MovePosition and MoveRotation leave targets behind. Pose reads
 * and writes go through SyncPose, so that object and body agree. Angles are degrees here and
 * radians in Box2D.
 */
#include "Engine/Physics/Rigidbody2D.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/PhysicsWorld.h"

#include <box2d/box2d.h>

namespace Velmora {

namespace {
b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}
Vec2 FromB2(b2Vec2 v) {
    return {v.x, v.y};
}

/// The simulation cannot recover from a value that is not a number or is infinite, so none gets in.
void RequireFinite(Vec2 value, const char* what) {
    if (!std::isfinite(value.x) || !std::isfinite(value.y))
        throw ArgumentError("The {} ({}, {}) is not finite", what, value.x, value.y);
}

void RequireFinite(float value, const char* what) {
    if (!std::isfinite(value))
        throw ArgumentError("The {} {} is not finite", what, value);
}
} // namespace

void Rigidbody2D::OnEnable() {
    PhysicsWorld::Get().AddBody(*this);
}

void Rigidbody2D::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::IfMade())
        world->RemoveBody(*this);
}

void Rigidbody2D::OnMoved() {
    // Set even without a body, so the move is still on record when one exists; the world is told
    // only if there is a body to update.
    poseChanged_ = true;
    if (body_)
        PhysicsWorld::Get().MarkChanged(*this);
}

void Rigidbody2D::SettingsChanged() {
    // Refreshes at once instead of marking the body changed. Without a body the fields alone keep
    // the new setting.
    if (body_)
        PhysicsWorld::Get().Refresh(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    bodyType_ = type;
    SettingsChanged();
}

void Rigidbody2D::SetSimulated(bool simulated) {
    simulated_ = simulated;
    SettingsChanged();
}

Vec2 Rigidbody2D::Velocity() const {
    // Forces and contacts change the live body's velocity, so the field answers only while there
    // is no body.
    return body_ ? FromB2(body_->GetLinearVelocity()) : velocity_;
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    RequireFinite(velocity, "velocity");
    velocity_ = velocity;
    if (body_)
        body_->SetLinearVelocity(ToB2(velocity));
}

float Rigidbody2D::AngularVelocity() const {
    // Box2D turns in radians: pi radians per second reads as 180.
    return body_ ? body_->GetAngularVelocity() * RadiansToDegrees : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    RequireFinite(degreesPerSecond, "angular velocity");
    angularVelocity_ = degreesPerSecond;
    if (body_)
        body_->SetAngularVelocity(degreesPerSecond * DegreesToRadians);
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    // Checked before the early return, so a bad value throws even when the force would be dropped.
    RequireFinite(force, "force");
    // A force on a missing, kinematic or static body is dropped, not kept for later.
    if (!body_ || bodyType_ != RigidbodyType2D::Dynamic)
        return;
    // With mass 2, an impulse of 6 adds 3 to the speed at once, while a force of 6 over a step of
    // 0.02 seconds adds 0.06. The `true` wakes a sleeping body.
    if (mode == ForceMode2D::Force)
        body_->ApplyForceToCenter(ToB2(force), true);
    else
        body_->ApplyLinearImpulseToCenter(ToB2(force), true);
}

void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode) {
    RequireFinite(force, "force");
    RequireFinite(worldPoint, "point of a force");
    if (!body_ || bodyType_ != RigidbodyType2D::Dynamic)
        return;
    // Off-centre pushes also turn the body: a force of (0, 2) applied 3 to the right of the centre
    // of mass gives a torque of 6, counter-clockwise.
    if (mode == ForceMode2D::Force)
        body_->ApplyForce(ToB2(force), ToB2(worldPoint), true);
    else
        body_->ApplyLinearImpulse(ToB2(force), ToB2(worldPoint), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    RequireFinite(torque, "torque");
    if (!body_ || bodyType_ != RigidbodyType2D::Dynamic)
        return;
    if (mode == ForceMode2D::Force)
        body_->ApplyTorque(torque, true);
    else
        body_->ApplyAngularImpulse(torque, true);
}

void Rigidbody2D::SetMass(float mass) {
    mass_ = mass;
    SettingsChanged();
}

void Rigidbody2D::SetDrag(float drag) {
    drag_ = drag;
    SettingsChanged();
}

void Rigidbody2D::SetAngularDrag(float drag) {
    angularDrag_ = drag;
    SettingsChanged();
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    SettingsChanged();
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    SettingsChanged();
}

void Rigidbody2D::SetFreezePosition(bool x, bool y) {
    freezePositionX_ = x;
    freezePositionY_ = y;
}

Vec2 Rigidbody2D::Position() const {
    if (!body_)
        return GetObject().Position2D();
    // The object may have moved since the body was last updated, and without this the old pose
    // would be returned. The cast is needed because SyncPose takes a non-const body.
    PhysicsWorld::Get().SyncPose(const_cast<Rigidbody2D&>(*this));
    return FromB2(body_->GetPosition());
}

float Rigidbody2D::Rotation() const {
    if (!body_)
        return GetObject().Rotation();
    PhysicsWorld::Get().SyncPose(const_cast<Rigidbody2D&>(*this));
    // Box2D does not wrap angles, so one and a half turns can read as 540.
    return body_->GetAngle() * RadiansToDegrees;
}

void Rigidbody2D::SetPosition(Vec2 position) {
    // The object is written first because SyncPose copies from it to the body.
    GetObject().SetPosition(position);
    if (body_)
        PhysicsWorld::Get().SyncPose(*this);
}

void Rigidbody2D::SetRotation(float degrees) {
    GetObject().SetRotation(degrees);
    if (body_)
        PhysicsWorld::Get().SyncPose(*this);
}

void Rigidbody2D::MovePosition(Vec2 position) {
    RequireFinite(position, "position to move to");
    // Only records the target, so a second call before it is used replaces the first.
    moveTarget_ = position;
}

void Rigidbody2D::MoveRotation(float degrees) {
    RequireFinite(degrees, "rotation to turn to");
    rotationTarget_ = degrees;
}

std::vector<Ref<Collider2D>> Rigidbody2D::AttachedColliders() const {
    std::vector<Ref<Collider2D>> attached;
    if (!body_)
        return attached;
    for (b2Fixture* fixture = body_->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        Ref<Collider2D> collider(reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer));
        // A collider can own several fixtures, so fixtures of A, A and B give A and B once each.
        if (std::find(attached.begin(), attached.end(), collider) == attached.end())
            attached.push_back(collider);
    }
    return attached;
}

// OnChanged gives a field written through the type description the same refresh as its setter; the
// fields without it are only stored.
VELMORA_TYPE(Rigidbody2D, Component) {
    type.Field("bodyType", &Rigidbody2D::bodyType_).OnChanged(&Rigidbody2D::SettingsChanged);
    type.Field("simulated", &Rigidbody2D::simulated_).OnChanged(&Rigidbody2D::SettingsChanged);
    type.Field("mass", &Rigidbody2D::mass_).OnChanged(&Rigidbody2D::SettingsChanged);
    type.Field("drag", &Rigidbody2D::drag_).OnChanged(&Rigidbody2D::SettingsChanged);
    type.Field("angularDrag", &Rigidbody2D::angularDrag_).OnChanged(&Rigidbody2D::SettingsChanged);
    type.Field("gravityScale", &Rigidbody2D::gravityScale_).OnChanged(&Rigidbody2D::SettingsChanged);
    type.Field("freezeRotation", &Rigidbody2D::freezeRotation_).OnChanged(&Rigidbody2D::SettingsChanged);
    type.Field("freezePositionX", &Rigidbody2D::freezePositionX_);
    type.Field("freezePositionY", &Rigidbody2D::freezePositionY_);
    type.Field("interpolation", &Rigidbody2D::interpolation_);
    type.Field("velocity", &Rigidbody2D::velocity_);
    type.Field("angularVelocity", &Rigidbody2D::angularVelocity_);
}

} // namespace Velmora
