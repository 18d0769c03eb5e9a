/*
 * Tells the physics world when a collider comes, goes or changes. Each kind of change raises its
 * own flag; a registered collider with a new shape is then refreshed at once, while a move or a
 * change of hierarchy only marks it. WorldPieces goes around the world and works from BuildPieces
 * and the object's transform.
 */
#include "Engine/Physics/Collider2D.h"

#include "Engine/Content/Type.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody2D.h"

namespace Velmora {

void Collider2D::SetOffset(Vec2 offset) {
    offset_ = offset;
    MarkShapeChanged();
}

void Collider2D::SetTrigger(bool isTrigger) {
    isTrigger_ = isTrigger;
    MarkShapeChanged();
}

// Setters store their value before calling this, since a registered collider is refreshed within
// the call.
void Collider2D::MarkShapeChanged() {
    shapeChanged_ = true;
    if (registered_)
        PhysicsWorld::Get().Refresh(*this);
}

void Collider2D::OnEnable() {
    PhysicsWorld::Get().AddCollider(*this);
}

void Collider2D::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::IfMade())
        world->RemoveCollider(*this);
}

void Collider2D::OnMoved() {
    poseChanged_ = true;
    if (registered_)
        PhysicsWorld::Get().MarkChanged(*this);
}

void Collider2D::OnHierarchyChanged() {
    attachmentChanged_ = true;
    if (registered_)
        PhysicsWorld::Get().MarkChanged(*this);
}

Ref<Rigidbody2D> Collider2D::AttachedRigidbody() const {
    // A hierarchy change only marks the collider, so rider_ may be out of date until this refresh.
    if (registered_)
        PhysicsWorld::Get().Refresh(const_cast<Collider2D&>(*this));
    return rider_;
}

std::vector<ShapePiece> Collider2D::WorldPieces() const {
    std::vector<ShapePiece> pieces;
    BuildPieces(pieces);
    const Affine& toWorld = GetObject().LocalToWorld();
    // A radius has no direction, so it takes the larger axis scale: at 2 by 3, 0.5 becomes 1.5.
    const float scale = std::max(glm::length(toWorld.x), glm::length(toWorld.y));
    for (ShapePiece& piece : pieces) {
        for (Vec2& point : piece.points)
            point = toWorld.Point(point);
        piece.radius *= scale;
        // Mirroring turns the corners' order around, which shows as a negative area; reversing
        // them makes it positive again.
        if (piece.kind == ShapePiece::Kind::Polygon && SignedArea2(piece.points) < 0)
            std::reverse(piece.points.begin(), piece.points.end());
    }
    return pieces;
}

bool Collider2D::IsTouching(const Collider2D& other) const {
    const PhysicsWorld* world = PhysicsWorld::IfMade();
    return world && world->AreTouching(*this, other);
}

VELMORA_TYPE(Collider2D, Component) {
    type.Field("offset", &Collider2D::offset_).OnChanged(&Collider2D::MarkShapeChanged);
    type.Field("isTrigger", &Collider2D::isTrigger_).OnChanged(&Collider2D::MarkShapeChanged);
    type.Field("friction", &Collider2D::friction_).OnChanged(&Collider2D::MarkShapeChanged);
    type.Field("bounciness", &Collider2D::bounciness_).OnChanged(&Collider2D::MarkShapeChanged);
}

} // namespace Velmora
