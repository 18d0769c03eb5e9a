#pragma once

#include "Engine/Core/Math.h"

#include <array>
#include <span>
#include <vector>

namespace Velmora {

/// A convex part of a collider's outline in some frame: a disc, a convex polygon, or a segment thickened by a radius.
/// Polygons are counter-clockwise; a polygon's radius rounds its corners.
struct ShapePiece {
    enum class Kind { Circle, Polygon, Segment };

    Kind kind = Kind::Polygon;
    /// A circle's centre, a polygon's corners or a segment's two ends.
    std::vector<Vec2> points;
    float radius = 0;

    static ShapePiece Circle(Vec2 center, float radius) { return {Kind::Circle, {center}, radius}; }
    static ShapePiece Segment(Vec2 from, Vec2 to, float radius) { return {Kind::Segment, {from, to}, radius}; }
    /// Reorders the corners counter-clockwise, so a mirrored frame may hand them in either way.
    static ShapePiece Polygon(std::vector<Vec2> corners, float radius = 0);

    /// The outline as a convex polygon, with discs and round ends approximated by `segments` sides a half turn.
    std::vector<Vec2> Outline(int segments = 8) const;
};

/// Twice the signed area: positive for counter-clockwise corners.
float SignedArea2(std::span<const Vec2> polygon);
bool IsConvex(std::span<const Vec2> polygon);
/// Splits a simple polygon, of either winding, into counter-clockwise triangles by ear clipping.
std::vector<std::array<Vec2, 3>> Triangulate(std::span<const Vec2> polygon);
/// Convex pieces of at most `maxCorners` corners: a convex polygon in fans, any other in triangles.
std::vector<std::vector<Vec2>> ConvexPieces(std::span<const Vec2> polygon, std::size_t maxCorners);

} // namespace Velmora
