/*
 * Builds the convex pieces of the box, circle, capsule, polygon and line from their fields. Each
 * setter stores its value and then calls MarkShapeChanged, as the field callbacks at the end do,
 * so both ways of editing have the same effect. BuildPieces adds to the caller's list with the
 * offset applied but no scale, which WorldPieces puts on later.
 */
#include "Engine/Physics/Colliders.h"

#include "Engine/Content/Type.h"

namespace Velmora {

namespace {
/// Box2D holds convex polygons of up to eight corners.
constexpr std::size_t MaxPolygonCorners = 8;
} // namespace

void BoxCollider2D::SetSize(Vec2 size) {
    size_ = size;
    MarkShapeChanged();
}

void BoxCollider2D::SetEdgeRadius(float radius) {
    edgeRadius_ = radius;
    MarkShapeChanged();
}

void BoxCollider2D::BuildPieces(std::vector<ShapePiece>& pieces) const {
    const Vec2 half = size_ / 2.0f;
    const Vec2 c = Offset();
    // Size 2 by 1 at offset (3, 0) gives corners from (2, -0.5) to (4, 0.5), counter-clockwise
    // while both sizes are positive.
    pieces.push_back(ShapePiece::Polygon(
        {c + Vec2(-half.x, -half.y), c + Vec2(half.x, -half.y), c + Vec2(half.x, half.y), c + Vec2(-half.x, half.y)},
        edgeRadius_));
}

void CircleCollider2D::SetRadius(float radius) {
    radius_ = radius;
    MarkShapeChanged();
}

void CircleCollider2D::BuildPieces(std::vector<ShapePiece>& pieces) const {
    pieces.push_back(ShapePiece::Circle(Offset(), radius_));
}

void CapsuleCollider2D::SetSize(Vec2 size) {
    size_ = size;
    MarkShapeChanged();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D direction) {
    direction_ = direction;
    MarkShapeChanged();
}

void CapsuleCollider2D::BuildPieces(std::vector<ShapePiece>& pieces) const {
    const bool vertical = direction_ == CapsuleDirection2D::Vertical;
    const float length = vertical ? size_.y : size_.x;
    const float width = vertical ? size_.x : size_.y;
    const float radius = width / 2;
    // Half the distance between the centres of the round ends. A vertical 0.5 by 1 has radius 0.25
    // and reach 0.25, so the ends bring it back to length 1. A vertical 1 by 0.5 would get -0.25;
    // held at zero, it becomes a disc of radius 0.5, as wide as asked but longer.
    const float reach = std::max(length / 2 - radius, 0.0f);
    const Vec2 axis = vertical ? Vec2(0, reach) : Vec2(reach, 0);
    // The clamp gives exactly zero, so the comparison is sound, and no segment of zero length is
    // made.
    if (reach == 0)
        pieces.push_back(ShapePiece::Circle(Offset(), radius));
    else
        pieces.push_back(ShapePiece::Segment(Offset() - axis, Offset() + axis, radius));
}

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    MarkShapeChanged();
}

void PolygonCollider2D::BuildPieces(std::vector<ShapePiece>& pieces) const {
    // The offset goes onto a copy, so points_ stays as it was set and repeated builds do not add
    // it twice.
    std::vector<Vec2> moved = points_;
    for (Vec2& point : moved)
        point += Offset();
    // A concave outline, or one of more than eight corners, becomes several pieces of the same
    // collider.
    for (auto& piece : ConvexPieces(moved, MaxPolygonCorners))
        pieces.push_back(ShapePiece::Polygon(std::move(piece)));
}

void EdgeCollider2D::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    MarkShapeChanged();
}

void EdgeCollider2D::SetEdgeRadius(float radius) {
    edgeRadius_ = radius;
    MarkShapeChanged();
}

void EdgeCollider2D::BuildPieces(std::vector<ShapePiece>& pieces) const {
    // Starting at 1 makes no segment for an empty list or a single point. The last point is not
    // joined to the first, so a closed line must repeat its first point at the end.
    for (std::size_t i = 1; i < points_.size(); ++i)
        if (points_[i] != points_[i - 1])
            pieces.push_back(ShapePiece::Segment(points_[i - 1] + Offset(), points_[i] + Offset(), edgeRadius_));
}

VELMORA_TYPE(BoxCollider2D, Collider2D) {
    type.Field("size", &BoxCollider2D::size_).OnChanged(&BoxCollider2D::MarkShapeChanged);
    type.Field("edgeRadius", &BoxCollider2D::edgeRadius_).OnChanged(&BoxCollider2D::MarkShapeChanged);
}

VELMORA_TYPE(CircleCollider2D, Collider2D) {
    type.Field("radius", &CircleCollider2D::radius_).OnChanged(&CircleCollider2D::MarkShapeChanged);
}

VELMORA_TYPE(CapsuleCollider2D, Collider2D) {
    type.Field("size", &CapsuleCollider2D::size_).OnChanged(&CapsuleCollider2D::MarkShapeChanged);
    type.Field("direction", &CapsuleCollider2D::direction_).OnChanged(&CapsuleCollider2D::MarkShapeChanged);
}

VELMORA_TYPE(PolygonCollider2D, Collider2D) {
    type.Field("points", &PolygonCollider2D::points_).OnChanged(&PolygonCollider2D::MarkShapeChanged);
}

VELMORA_TYPE(EdgeCollider2D, Collider2D) {
    type.Field("points", &EdgeCollider2D::points_).OnChanged(&EdgeCollider2D::MarkShapeChanged);
    type.Field("edgeRadius", &EdgeCollider2D::edgeRadius_).OnChanged(&EdgeCollider2D::MarkShapeChanged);
}

} // namespace Velmora
