/*
 * Does the plane geometry behind collider shapes: winding, convexity and cutting polygons into
 * convex parts. The sign of a cross product decides these questions, so corner order matters
 * throughout. ConvexPieces fans a convex polygon directly and sends any other through Triangulate,
 * which works on its own counter-clockwise copy because its ear test takes only left turns for
 * corners that stick out. Nothing here keeps state between calls.
 */
#include "Engine/Physics/Shape2D.h"

namespace Velmora {

namespace {

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    // Holds only for counter-clockwise a, b, c. Points on an edge count as inside, so a corner
    // that merely touches a candidate ear also blocks it.
    return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
}

// Both ends of the half turn are included, so 8 segments add 9 points, 22.5 degrees apart.
void AddArc(std::vector<Vec2>& outline, Vec2 center, float radius, float fromDegrees, int segments) {
    for (int i = 0; i <= segments; ++i)
        outline.push_back(center + DirectionAt(fromDegrees + 180.0f * static_cast<float>(i) / segments) * radius);
}

} // namespace

ShapePiece ShapePiece::Polygon(std::vector<Vec2> corners, float radius) {
    if (SignedArea2(corners) < 0)
        std::reverse(corners.begin(), corners.end());
    return {Kind::Polygon, std::move(corners), radius};
}

std::vector<Vec2> ShapePiece::Outline(int segments) const {
    std::vector<Vec2> outline;
    switch (kind) {
    case Kind::Circle:
        for (int i = 0; i < 2 * segments; ++i)
            outline.push_back(points[0] + DirectionAt(90.0f * static_cast<float>(i) / segments) * radius);
        break;
    case Kind::Segment: {
        const Vec2 along = points[1] - points[0];
        // A segment of no length has no direction; any angle serves, since the two half turns then
        // share one centre and close into a disc.
        const float angle = glm::length(along) > 0 ? AngleOf(along) : 0.0f;
        // For a segment along +x the first arc runs from -90 to 90 degrees around the far end and
        // the second from 90 to 270 around the near one. The straight sides need no points of
        // their own: they join one arc's end to the other's start.
        AddArc(outline, points[1], radius, angle - 90, segments);
        AddArc(outline, points[0], radius, angle + 90, segments);
        break;
    }
    case Kind::Polygon:
        // Rounded corners are small beside the shapes that the outline serves; they are left square.
        outline = points;
        break;
    }
    return outline;
}

float SignedArea2(std::span<const Vec2> polygon) {
    float area = 0;
    // The modulo closes the ring from the last corner to the first. A counter-clockwise unit
    // square gives 2, and an empty span 0.
    for (std::size_t i = 0; i < polygon.size(); ++i)
        area += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    return area;
}

bool IsConvex(std::span<const Vec2> polygon) {
    const std::size_t n = polygon.size();
    bool positive = false;
    bool negative = false;
    for (std::size_t i = 0; i < n; ++i) {
        // A straight corner turns by 0 and counts for neither side, so points along an edge do not
        // spoil convexity.
        const float turn = Cross(polygon[(i + 1) % n] - polygon[i], polygon[(i + 2) % n] - polygon[(i + 1) % n]);
        positive = positive || turn > 0;
        negative = negative || turn < 0;
    }
    return !(positive && negative);
}

std::vector<std::array<Vec2, 3>> Triangulate(std::span<const Vec2> polygon) {
    std::vector<Vec2> ring(polygon.begin(), polygon.end());
    if (SignedArea2(ring) < 0)
        std::reverse(ring.begin(), ring.end());
    std::vector<std::array<Vec2, 3>> triangles;
    // Each pass removes one corner, found ear or not, so the loop ends.
    while (ring.size() > 3) {
        const std::size_t n = ring.size();
        std::size_t ear = n;
        for (std::size_t i = 0; i < n && ear == n; ++i) {
            const Vec2 a = ring[(i + n - 1) % n], b = ring[i], c = ring[(i + 1) % n];
            // Straight and inward corners cannot be ears: the triangle there would be flat or lie
            // outside the polygon.
            if (Cross(b - a, c - b) <= 0)
                continue;
            bool empty = true;
            for (std::size_t j = 0; j < n && empty; ++j)
                if (j != i && j != (i + 1) % n && j != (i + n - 1) % n)
                    empty = !InTriangle(ring[j], a, b, c);
            if (empty)
                ear = i;
        }
        // A polygon that crosses itself has no ear left; what remains is cut off from its first corner.
        if (ear == n)
            ear = 0;
        triangles.push_back({ring[(ear + n - 1) % n], ring[ear], ring[(ear + 1) % n]});
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    // A flat or clockwise remainder adds no triangle; neither does input of fewer than three
    // corners.
    if (ring.size() == 3 && SignedArea2(ring) > 0)
        triangles.push_back({ring[0], ring[1], ring[2]});
    return triangles;
}

std::vector<std::vector<Vec2>> ConvexPieces(std::span<const Vec2> polygon, std::size_t maxCorners) {
    std::vector<std::vector<Vec2>> pieces;
    if (polygon.size() < 3)
        return pieces;
    // Needs maxCorners of at least 3, as the step of maxCorners - 2 must move on. Ten corners with
    // a limit of 8 give 0 to 7, then 0, 7, 8, 9: corner 7 is repeated so that the fans leave no
    // gap. These pieces keep the winding of the input.
    if (IsConvex(polygon)) {
        // Fans from the first corner, each sharing an edge with the one before.
        for (std::size_t start = 1; start + 1 < polygon.size(); start += maxCorners - 2) {
            std::vector<Vec2> piece{polygon[0]};
            for (std::size_t i = start; i < polygon.size() && piece.size() < maxCorners; ++i)
                piece.push_back(polygon[i]);
            pieces.push_back(std::move(piece));
        }
        return pieces;
    }
    for (const auto& triangle : Triangulate(polygon))
        pieces.emplace_back(triangle.begin(), triangle.end());
    return pieces;
}

} // namespace Velmora
