#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

namespace Velmora {

class Collider2D;
class Rigidbody2D;

namespace Detail {
/// Called by the receivers' own stays below, which hear nothing: the contact record then tells that receiver no
/// more stays, which are most of what it tells.
void StayUnheard();
} // namespace Detail

/// A solid contact as one side sees it.
struct Collision2D {
    /// The other side's collider and body; the body is absent for a collider without one.
    Ref<Collider2D> collider;
    Ref<Rigidbody2D> rigidbody;
    /// The receiver's own collider.
    Ref<Collider2D> ownCollider;
    /// Points from the other collider toward the receiver's.
    Vec2 normal;
    Vec2 point;
    /// The other side's velocity minus the receiver's, at the time of the step.
    Vec2 relativeVelocity;
};

/// Implemented by any component that wants to hear of trigger contacts on the colliders of its object, or of the
/// colliders that ride its object's body. The engine calls it after the physics step that found the contact, once per
/// pair of colliders, also when the component itself is disabled. Exit comes at once when a collider of the pair is
/// disabled or destroyed.
class ITriggerReceiver2D {
public:
    virtual ~ITriggerReceiver2D() = default;
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    /// Each physics step while the pair overlaps, from the step after the enter. A receiver that does not override it
    /// is told once and then no more; an override need not call this one, and one that does is told no more stays.
    virtual void OnTriggerStay2D(Collider2D& /*other*/) { Detail::StayUnheard(); }
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
};

/// The same for solid contacts, which only a pair with at least one dynamic body can have.
class ICollisionReceiver2D {
public:
    virtual ~ICollisionReceiver2D() = default;
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) { Detail::StayUnheard(); }
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
};

} // namespace Velmora
