#pragma once

#include "Engine/Core/Object.h"

#include <memory>

namespace Velmora {

class Collider2D;
class Rigidbody2D;
struct PhysicsWorldImpl;

/// The running engine's physics world, behind the components and Physics.h. Colliders and bodies tell it when they
/// come, go and change; it keeps the simulation and the record of contacts.
class PhysicsWorld final : public Object {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    static PhysicsWorld& Get();
    /// Null once the engine has none, for components that leave while it shuts down.
    static PhysicsWorld* IfMade();

    void AddCollider(Collider2D& collider);
    /// Ends its contacts at once and takes it out of the simulation.
    void RemoveCollider(Collider2D& collider);
    void AddBody(Rigidbody2D& body);
    void RemoveBody(Rigidbody2D& body);
    /// Notes a moved or re-parented one, for the next query or step.
    void MarkChanged(Collider2D& collider);
    void MarkChanged(Rigidbody2D& body);
    /// Brings a changed collider or body up to date before anyone reads it.
    void Refresh(Collider2D& collider);
    void Refresh(Rigidbody2D& body);
    /// Teleports the body to its object when the object was moved by anything but the physics.
    void SyncPose(Rigidbody2D& body);
    /// Brings every collider and body that changed up to date, for a query.
    void Sync();
    bool AreTouching(const Collider2D& a, const Collider2D& b) const;

    PhysicsWorldImpl& Inner() { return *impl_; }

private:
    void Step();
    void Interpolate();

    std::unique_ptr<PhysicsWorldImpl> impl_;
};

} // namespace Velmora
