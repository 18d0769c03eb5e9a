#pragma once

#include "Engine/Physics/Collider2D.h"

namespace Velmora {

/// A rectangle centred on the offset; a radius rounds its corners and grows it.
class BoxCollider2D final : public Collider2D {
public:
    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size);
    float EdgeRadius() const { return edgeRadius_; }
    void SetEdgeRadius(float radius);

private:
    VELMORA_DESCRIBED;
    void BuildPieces(std::vector<ShapePiece>& pieces) const override;

    Vec2 size_{1, 1};
    float edgeRadius_ = 0;
};

/// A disc. Under a scale that differs between the axes it takes the larger one.
class CircleCollider2D final : public Collider2D {
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius);

private:
    VELMORA_DESCRIBED;
    void BuildPieces(std::vector<ShapePiece>& pieces) const override;

    float radius_ = 0.5f;
};

enum class CapsuleDirection2D { Vertical, Horizontal };
VELMORA_ENUM(CapsuleDirection2D, Vertical, Horizontal);

/// A rectangle of `size` with its two ends along `direction` rounded off; as wide as it is long, it is a disc.
class CapsuleCollider2D final : public Collider2D {
public:
    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size);
    CapsuleDirection2D Direction() const { return direction_; }
    void SetDirection(CapsuleDirection2D direction);

private:
    VELMORA_DESCRIBED;
    void BuildPieces(std::vector<ShapePiece>& pieces) const override;

    Vec2 size_{0.5f, 1};
    CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

/// A simple polygon, convex or not, in either winding. Fewer than three corners give no shape.
class PolygonCollider2D final : public Collider2D {
public:
    const std::vector<Vec2>& Points() const { return points_; }
    void SetPoints(std::vector<Vec2> points);

private:
    VELMORA_DESCRIBED;
    void BuildPieces(std::vector<ShapePiece>& pieces) const override;

    std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

/// A line through its points, touched from both sides. Segments of no length are left out, so a line of one point,
/// or of none, has no shape until it is given more.
class EdgeCollider2D final : public Collider2D {
public:
    const std::vector<Vec2>& Points() const { return points_; }
    void SetPoints(std::vector<Vec2> points);
    float EdgeRadius() const { return edgeRadius_; }
    void SetEdgeRadius(float radius);

private:
    VELMORA_DESCRIBED;
    void BuildPieces(std::vector<ShapePiece>& pieces) const override;

    std::vector<Vec2> points_{{-0.5f, 0}, {0.5f, 0}};
    float edgeRadius_ = 0;
};

} // namespace Velmora
