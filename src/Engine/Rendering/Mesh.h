#pragma once

#include "Engine/Core/Math.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace Velmora {

class Texture;

/// One corner of what a renderer draws, in world units. `uv` is in pixels of the renderer's texture from its top left;
/// the drawer turns it into atlas coordinates. `color` goes to the shader as it is, so it may carry data.
struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color color;
    std::array<Vec2, 3> data{};
};

/// The triangles that a renderer hands to the drawer for one frame, all on one texture.
struct Mesh {
    /// Null draws with a white pixel.
    Texture* texture = nullptr;
    /// Samples the texture on its own, repeated beyond its edges, instead of from the shared atlas. Drawing it ends
    /// a batch.
    bool repeat = false;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    /// The part of the world being drawn, when the drawer tells it: a renderer may leave out the pieces that lie
    /// wholly outside it. None asks for all of them. Clear keeps it.
    std::optional<Rect> area;

    /// Corners counter-clockwise from the bottom left.
    void AddQuad(const Vertex& bottomLeft, const Vertex& bottomRight, const Vertex& topRight, const Vertex& topLeft);
    void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c);
    void Clear();
    bool Empty() const { return indices.empty(); }
    /// The smallest rectangle around the vertices.
    Rect Bounds() const;
};

} // namespace Velmora
