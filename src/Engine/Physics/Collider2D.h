#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Physics/Shape2D.h"

#include <limits>

class b2Body;
class b2Fixture;

namespace Velmora {

class Rigidbody2D;
class PhysicsWorld;
class ContactRecord;
struct PhysicsWorldImpl;

/// A shape in the plane that takes part in contacts and queries. It rides the nearest Rigidbody2D on its object or
/// above it, or stands still on its own when there is none, and follows its object's pose, scale and mirroring.
/// A trigger reports overlaps (ITriggerReceiver2D) with any other collider, whatever the bodies; a solid collider
/// pushes and reports solid contacts (ICollisionReceiver2D). The layer matrix of content/project.json filters both.
class Collider2D : public Component {
public:
    Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    bool IsTrigger() const { return isTrigger_; }
    void SetTrigger(bool isTrigger);
    float Friction() const { return friction_; }
    float Bounciness() const { return bounciness_; }

    /// The object's tag.
    const std::string& Tag() const { return GetObject().Tag(); }
    bool CompareTag(std::string_view tag) const { return Tag() == tag; }
    /// The body it rides; absent for one that stands on its own.
    Ref<Rigidbody2D> AttachedRigidbody() const;

    /// Whether it is in the physics world now: enabled on an active object, with a shape of some size.
    bool IsInWorld() const { return !fixtures_.empty(); }
    /// The world's smallest rectangle around it; empty at its position when it is not in the world.
    Rect Bounds() const;
    bool OverlapPoint(Vec2 point) const;
    /// The point of the collider nearest to `point`; `point` itself when it lies inside.
    Vec2 ClosestPoint(Vec2 point) const;
    /// Whether the last physics step found the two touching, as trigger or solid.
    bool IsTouching(const Collider2D& other) const;

    /// Its outline in world coordinates, as convex pieces.
    std::vector<ShapePiece> WorldPieces() const;

    int ExecutionOrder() const override { return EngineOrder; }

protected:
    /// Call after changing what BuildPieces makes.
    void MarkShapeChanged();

private:
    VELMORA_DESCRIBED;
    friend class PhysicsWorld;
    friend struct PhysicsWorldImpl;
    friend class ContactRecord;

    /// Its shape in its object's own frame, offset included.
    virtual void BuildPieces(std::vector<ShapePiece>& pieces) const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnHierarchyChanged() override;

    Vec2 offset_;
    bool isTrigger_ = false;
    float friction_ = 0.4f;
    float bounciness_ = 0;

    // Kept by the physics world.
    b2Body* body_ = nullptr;
    /// The component of the body it rides; null for one that stands on its own.
    Rigidbody2D* rider_ = nullptr;
    bool ownsBody_ = false;
    std::vector<b2Fixture*> fixtures_;
    /// Counts the times it entered the world, so that off and on again within a frame still ends a contact.
    std::uint32_t epoch_ = 0;
    /// Where the shape was built, relative to the body, to tell a moved child from a moved body.
    Affine builtFrame_;
    /// The turn and axes of the object when its frame on the body was last worked out; the turn is NaN unless it rides
    /// a body of its own object, where these alone make the frame, since where the object stands cancels out.
    float checkedRotation_ = std::numeric_limits<float>::quiet_NaN();
    Vec2 checkedX_, checkedY_;
    bool registered_ = false;
    bool poseChanged_ = true;
    bool shapeChanged_ = true;
    bool attachmentChanged_ = true;
};

} // namespace Velmora
