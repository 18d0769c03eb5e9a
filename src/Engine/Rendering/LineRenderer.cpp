/*
 * Turns a list of points into a ribbon of quads, one for each segment. The points are first
 * brought into world space and measured along their length, then each is pushed to both sides by
 * half the width, with width and colour looked up by its share of the total length.
 */
#include "Engine/Rendering/LineRenderer.h"

#include "Engine/Content/Type.h"

namespace Velmora {

VELMORA_TYPE(LineRenderer, Renderer) {
    type.Field("positions", &LineRenderer::positions);
    type.Field("useWorldSpace", &LineRenderer::useWorldSpace);
    type.Field("loop", &LineRenderer::loop);
    type.Field("width", &LineRenderer::width);
    type.Field("gradient", &LineRenderer::gradient);
    type.Field("color", &LineRenderer::color);
}

void LineRenderer::SetPosition(int index, Vec3 position) {
    if (index < 0 || index >= PositionCount())
        throw OutOfRangeError("the line has {} points, not a point {}", positions.size(), index);
    positions[index] = position;
}

void LineRenderer::BuildMesh(Mesh& mesh) const {
    if (positions.size() < 2)
        return;
    std::vector<Vec2>& points = points_;
    points.clear();
    for (const Vec3& position : positions)
        points.push_back(useWorldSpace ? Vec2(position) : GetObject().LocalToWorld().Point(Vec2(position)));
    // The repeated first point makes the closing segment an ordinary one; the last distinct point
    // is then at size() - 2.
    if (loop)
        points.push_back(points.front());
    std::vector<float>& along = along_;
    along.assign(points.size(), 0);
    for (std::size_t i = 1; i < points.size(); ++i)
        along[i] = along[i - 1] + glm::length(points[i] - points[i - 1]);
    const float total = along.back();

    // Each point is pushed out along the mean of its two segments' normals.
    const auto normalAt = [&](std::size_t i) {
        // Both copies of a loop's first point see the same two neighbouring segments, so they get
        // the same normal and the seam closes.
        const bool closedEnd = loop && (i == 0 || i + 1 == points.size());
        const Vec2 before =
            i > 0 ? points[i] - points[i - 1] : (closedEnd ? points[0] - points[points.size() - 2] : Vec2());
        const Vec2 after =
            i + 1 < points.size() ? points[i + 1] - points[i] : (closedEnd ? points[1] - points[0] : Vec2());
        const Vec2 direction = Normalized(Normalized(before) + Normalized(after));
        // A quarter turn counter-clockwise: a line going right, (1, 0), gives (0, 1), so side 1
        // lies to the left of the line's course.
        return Vec2(-direction.y, direction.x);
    };
    const auto edge = [&](std::size_t i, float side) {
        // The total is zero when all points coincide; the start of the curves is used then instead
        // of dividing by it.
        const float t = total > 0 ? along[i] / total : 0;
        Vertex vertex;
        // A width of 1/16 puts each edge 1/32 from the middle.
        vertex.position = points[i] + normalAt(i) * (width.Evaluate(t) * 0.5f * side);
        vertex.color = gradient.Evaluate(t) * color;
        vertex.uv = {0.5f, 0.5f};
        return vertex;
    };
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        mesh.AddQuad(edge(i, -1), edge(i + 1, -1), edge(i + 1, 1), edge(i, 1));
}

} // namespace Velmora
