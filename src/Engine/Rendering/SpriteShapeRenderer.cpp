/*
 * Builds the mesh of a shape drawn along a path of points: a tiled fill inside a closed outline
 * and a strip of sprites along its edge. Outline first flattens the curves into short straight
 * pieces, which BuildFill triangulates and BuildEdge covers with quads. Both can go into one mesh,
 * or one part at a time, where part 0 is the fill and the higher numbers stand for edge sprites.
 * Outline, polygon and triangles are kept in members and refilled on each build.
 */
#include "Engine/Rendering/SpriteShapeRenderer.h"

#include "Engine/Content/Type.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Rendering/Texture.h"

namespace Velmora {

VELMORA_TYPE(ShapePoint) {
    type.Field("position", &ShapePoint::position);
    type.Field("leftTangent", &ShapePoint::leftTangent);
    type.Field("rightTangent", &ShapePoint::rightTangent);
    type.Field("height", &ShapePoint::height);
    type.Field("spriteIndex", &ShapePoint::spriteIndex);
}

VELMORA_TYPE(ShapeAngleRange) {
    type.Field("from", &ShapeAngleRange::from);
    type.Field("to", &ShapeAngleRange::to);
    type.Field("sprites", &ShapeAngleRange::sprites);
}

VELMORA_TYPE(SpriteShapeRenderer, Renderer) {
    type.Field("points", &SpriteShapeRenderer::points);
    type.Field("closed", &SpriteShapeRenderer::closed);
    type.Field("fillTexture", &SpriteShapeRenderer::fillTexture);
    type.Field("fillPixelsPerUnit", &SpriteShapeRenderer::fillPixelsPerUnit);
    type.Field("fillColor", &SpriteShapeRenderer::fillColor);
    type.Field("edgeSprites", &SpriteShapeRenderer::edgeSprites);
    type.Field("angleRanges", &SpriteShapeRenderer::angleRanges);
    type.Field("edgeWidth", &SpriteShapeRenderer::edgeWidth);
    type.Field("edgeColor", &SpriteShapeRenderer::edgeColor);
    type.Field("detail", &SpriteShapeRenderer::detail);
}

namespace {

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Positive when the points run counterclockwise with y up, negative when clockwise.
float SignedArea(const std::vector<Vec2>& polygon) {
    float area = 0;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++)
        area += Cross(polygon[j], polygon[i]);
    return area / 2;
}

// Expects a, b, c counterclockwise. Points on an edge count as inside, so a corner touching the
// triangle also stops it from being cut off.
bool Inside(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
}

Vec2 Bezier(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

} // namespace

// The indices refer to `polygon` in its given order, whichever way it winds. A square 0, 1, 2, 3
// running counterclockwise gives (3, 0, 1) and then (1, 2, 3).
void Triangulate(const std::vector<Vec2>& polygon, std::vector<std::uint32_t>& triangles) {
    triangles.clear();
    if (polygon.size() < 3)
        return;
    static thread_local std::vector<std::uint32_t> left;
    left.resize(polygon.size());
    std::iota(left.begin(), left.end(), 0u);
    // The ear tests take a left turn as convex, so a clockwise polygon is walked backwards.
    if (SignedArea(polygon) < 0)
        std::reverse(left.begin(), left.end());
    // Ear clipping: cut off a convex corner with no other point inside it, until one triangle is left. A polygon
    // that crosses itself may run out of ears; what is left then stays unfilled.
    std::size_t guard = left.size() * left.size();
    for (std::size_t i = 0; left.size() > 3 && guard > 0; --guard) {
        const std::size_t n = left.size();
        const std::uint32_t a = left[(i + n - 1) % n], b = left[i % n], c = left[(i + 1) % n];
        // Strictly above zero, so a corner on a straight line is not cut off as a flat triangle.
        bool ear = Cross(polygon[b] - polygon[a], polygon[c] - polygon[b]) > 0;
        for (std::size_t k = 0; ear && k < n; ++k) {
            const std::uint32_t other = left[k];
            ear = other == a || other == b || other == c || !Inside(polygon[other], polygon[a], polygon[b], polygon[c]);
        }
        if (ear) {
            triangles.insert(triangles.end(), {a, b, c});
            // `i` stays put, so the next turn tries the point that moved into the gap. The guard
            // ends the loop when no ear can be found.
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i % n));
        } else {
            ++i;
        }
    }
    if (left.size() == 3)
        triangles.insert(triangles.end(), {left[0], left[1], left[2]});
}

// Returns a member that the next call clears and refills, so the reference must not be held across
// calls.
const std::vector<SpriteShapeRenderer::OutlinePoint>& SpriteShapeRenderer::Outline() const {
    std::vector<OutlinePoint>& outline = outline_;
    outline.clear();
    const std::size_t count = points.size();
    const std::size_t stretches = closed ? count : (count > 0 ? count - 1 : 0);
    for (std::size_t i = 0; i < stretches; ++i) {
        const ShapePoint& from = points[i];
        const ShapePoint& to = points[(i + 1) % count];
        const bool straight = from.rightTangent == Vec2() && to.leftTangent == Vec2();
        // Without tangents the stretch is a line, and one piece draws it exactly.
        const int pieces = straight ? 1 : std::max(detail, 1);
        for (int piece = 0; piece < pieces; ++piece) {
            // `t` stops short of 1, because the next stretch begins with that point: a detail of 4
            // gives 0, 0.25, 0.5 and 0.75. An open path has no next stretch at its end, so its
            // last point is added after the loop.
            const float t = float(piece) / float(pieces);
            outline.push_back(
                {Bezier(from.position, from.position + from.rightTangent, to.position + to.leftTangent, to.position, t),
                 from.spriteIndex, LerpUnclamped(from.height, to.height, t)});
        }
    }
    if (!closed && count > 0)
        outline.push_back({points.back().position, points.back().spriteIndex, points.back().height});
    return outline;
}

void SpriteShapeRenderer::BuildMesh(Mesh& mesh) const {
    const auto& outline = Outline();
    BuildFill(mesh, outline);
    // -1 lets the sprites of every part through.
    BuildEdge(mesh, outline, -1);
}

void SpriteShapeRenderer::BuildPart(Mesh& mesh, int part) const {
    const auto& outline = Outline();
    if (part == 0) {
        mesh.texture = fillTexture;
        mesh.repeat = true;
        BuildFill(mesh, outline);
        return;
    }
    const Sprite* sprite = SpriteOfPart(part);
    mesh.texture = sprite ? sprite->texture : nullptr;
    BuildEdge(mesh, outline, part);
}

// Ranges share one sprite index, each looking it up in its own list, so ranges of 2 and 5 sprites
// give 5, not 7.
int SpriteShapeRenderer::SpriteCount() const {
    if (angleRanges.empty())
        return static_cast<int>(edgeSprites.size());
    std::size_t most = 0;
    for (const ShapeAngleRange& range : angleRanges)
        most = std::max(most, range.sprites.size());
    return static_cast<int>(most);
}

// Parts are numbered fill first, then the edge sprites, then each range's sprites in turn. With 2
// edge sprites and ranges of 3 and 1, the fill is 0, the edge sprites 1 and 2, the ranges 3 to 5
// and 6, and the count is 7. SpriteOfPart and PartFor rely on the same numbering and must change
// with it.
int SpriteShapeRenderer::PartCount() const {
    std::size_t parts = 1 + edgeSprites.size();
    for (const ShapeAngleRange& range : angleRanges)
        parts += range.sprites.size();
    return static_cast<int>(parts);
}

const Sprite* SpriteShapeRenderer::SpriteOfPart(int part) const {
    // Part 0 wraps round to a huge index, matches no list and ends as null.
    std::size_t index = static_cast<std::size_t>(part - 1);
    if (index < edgeSprites.size())
        return edgeSprites[index];
    index -= edgeSprites.size();
    for (const ShapeAngleRange& range : angleRanges) {
        if (index < range.sprites.size())
            return range.sprites[index];
        index -= range.sprites.size();
    }
    return nullptr;
}

void SpriteShapeRenderer::BuildFill(Mesh& mesh, const std::vector<OutlinePoint>& outline) const {
    if (!closed || !fillTexture || outline.size() < 3)
        return;
    const Affine& toWorld = GetObject().LocalToWorld();
    std::vector<Vec2>& polygon = polygon_;
    polygon.clear();
    for (const OutlinePoint& point : outline)
        polygon.push_back(toWorld.Point(point.position));
    // The mesh may already hold vertices, so the triangle indices are shifted past them.
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const Vec2& corner : polygon) {
        Vertex vertex;
        vertex.position = corner;
        // World-anchored, so that neighbouring shapes tile seamlessly; texture rows count down.
        vertex.uv = {corner.x * fillPixelsPerUnit, -corner.y * fillPixelsPerUnit};
        vertex.color = fillColor;
        mesh.vertices.push_back(vertex);
    }
    // Triangulated in world space; a mirroring transform turns the winding round, which
    // Triangulate evens out by itself.
    Triangulate(polygon, triangles_);
    for (const std::uint32_t index : triangles_)
        mesh.indices.push_back(first + index);
}

int SpriteShapeRenderer::PartFor(const OutlinePoint& from, const OutlinePoint& to) const {
    int first = 1 + static_cast<int>(edgeSprites.size());
    // Measured in the object's own space, so turning the object does not change which sprites its
    // edges take.
    const float direction = Repeat(AngleOf(to.position - from.position), 360);
    for (const ShapeAngleRange& range : angleRanges) {
        // Measures how far the direction lies past the range's start, so a range may cross zero:
        // from -45 to 45, a direction of 350 lies 35 in, under the width of 90. The end itself is
        // left out, and `to` must be above `from` to match anything. The first matching range
        // decides, even when it lacks the sprite and the piece goes undrawn.
        if (Repeat(direction - range.from, 360) < range.to - range.from)
            return from.sprite >= 0 && from.sprite < static_cast<int>(range.sprites.size()) ? first + from.sprite : -1;
        first += static_cast<int>(range.sprites.size());
    }
    return from.sprite >= 0 && from.sprite < static_cast<int>(edgeSprites.size()) ? 1 + from.sprite : -1;
}

void SpriteShapeRenderer::BuildEdge(Mesh& mesh, const std::vector<OutlinePoint>& outline, int only) const {
    // A count of 1 is the fill alone, with no sprite to lay along the edge.
    if (outline.size() < 2 || PartCount() < 2)
        return;
    const Affine& toWorld = GetObject().LocalToWorld();
    const std::size_t stretches = closed ? outline.size() : outline.size() - 1;
    for (std::size_t i = 0; i < stretches; ++i) {
        const int part = PartFor(outline[i], outline[(i + 1) % outline.size()]);
        const Sprite* sprite = part > 0 ? SpriteOfPart(part) : nullptr;
        if ((only >= 0 && part != only) || !sprite || !sprite->texture)
            continue;
        const Vec2 from = toWorld.Point(outline[i].position);
        const Vec2 to = toWorld.Point(outline[(i + 1) % outline.size()].position);
        const float length = glm::length(to - from);
        // Two points in the same place have no direction, and dividing by their length would spoil
        // the vertices.
        if (length <= 0)
            continue;
        const Vec2 along = (to - from) / length;
        // A quarter turn to the left of the path; the sprite's top row goes on that side.
        const Vec2 across{-along.y, along.x};
        const Rect pixels = sprite->PixelRect();
        // The height at the piece's start holds for the whole piece: a width of 1 and a height of
        // 1.5 reach 0.75 to either side.
        const float half = (edgeWidth > 0 ? edgeWidth : sprite->Size().y) * outline[i].height / 2;
        const float tile = sprite->Size().x;
        for (float at = 0; at < length; at += tile) {
            const float end = std::min(at + tile, length);
            // The last tile is cut, not squeezed: over a length of 2.5 with tiles of 1, the third
            // shows the left half of the sprite.
            const float uEnd = pixels.min.x + (end - at) / tile * pixels.Width();
            const auto corner = [&](float distance, float side, float u, float v) {
                Vertex vertex;
                vertex.position = from + along * distance + across * (half * side);
                vertex.uv = {u, v};
                vertex.color = edgeColor;
                return vertex;
            };
            mesh.AddQuad(corner(at, -1, pixels.min.x, pixels.max.y), corner(end, -1, uEnd, pixels.max.y),
                         corner(end, 1, uEnd, pixels.min.y), corner(at, 1, pixels.min.x, pixels.min.y));
        }
    }
}

} // namespace Velmora
