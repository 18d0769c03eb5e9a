/*
 * Limits a camera centre to a polygon or a rectangle, both mapped to the world through `bounds`
 * when it is set. Three or more points take precedence over the rectangle and ignore the view
 * size. The helpers for polygons rely on Confine for that minimum of points.
 */
#include "Engine/Cameras/CameraConfiner.h"

#include "Engine/Content/Type.h"

namespace Velmora {

VELMORA_TYPE(CameraConfiner, Component) {
    type.Field("area", &CameraConfiner::area);
    type.Field("points", &CameraConfiner::points);
    type.Field("bounds", &CameraConfiner::bounds);
}

namespace {

// The shape's corners are mapped as they are read, so that confining allocates nothing.
bool Inside(const std::vector<Vec2>& polygon, const Affine& map, Vec2 point) {
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vec2 a = map.Point(polygon[i]);
        const Vec2 b = map.Point(polygon[j]);
        // Counts the edges crossed to the right of the point; an odd count means inside. The
        // strict comparisons skip level edges, so the division is never by zero, and count a
        // shared corner once.
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

// For the triangle (0, 0), (40, 0), (40, 20) and the point (10, 10), the sloping edge gives t =
// 1400 / 2000 = 0.7 and so (12, 6), nearer than the other edges.
Vec2 NearestOnEdges(const std::vector<Vec2>& polygon, const Affine& map, Vec2 point) {
    Vec2 nearest = map.Point(polygon.front());
    float best = Infinity;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vec2 a = map.Point(polygon[j]);
        const Vec2 edge = map.Point(polygon[i]) - a;
        const float lengthSquared = glm::dot(edge, edge);
        // Two equal corners in a row make an edge without length, which counts as its corner.
        const float t = lengthSquared > 0 ? Clamp01(glm::dot(point - a, edge) / lengthSquared) : 0.0f;
        const Vec2 candidate = a + edge * t;
        const float distance = glm::dot(point - candidate, point - candidate);
        if (distance < best) {
            best = distance;
            nearest = candidate;
        }
    }
    return nearest;
}

float ConfineAxis(float center, float min, float max, float view) {
    // This case also keeps the lower limit of the clamp below its upper one. From -20 to 40, a
    // view of 40 holds the centre between 0 and 20, and a view of 60 fixes it at 10.
    if (max - min <= view)
        return (min + max) / 2;
    return std::clamp(center, min + view / 2, max - view / 2);
}

} // namespace

Vec2 CameraConfiner::Confine(Vec2 center, Vec2 viewSize) const {
    const Affine toWorld = bounds ? bounds->LocalToWorld() : Affine();
    if (points.size() >= 3)
        return Inside(points, toWorld, center) ? center : NearestOnEdges(points, toWorld, center);
    // The area counts as unset only when neither side has a length.
    if (area.Width() <= 0 && area.Height() <= 0)
        return center;
    const Rect world = toWorld.Bounds(area);
    return {ConfineAxis(center.x, world.min.x, world.max.x, viewSize.x),
            ConfineAxis(center.y, world.min.y, world.max.y, viewSize.y)};
}

} // namespace Velmora
