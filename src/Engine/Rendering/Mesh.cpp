/*
 * Collects vertices and the indices that join them into triangles, and measures the rectangle
 * around them.
 */
#include "Engine/Rendering/Mesh.h"

namespace Velmora {

void Mesh::AddQuad(const Vertex& bottomLeft, const Vertex& bottomRight, const Vertex& topRight, const Vertex& topLeft) {
    // Taken before the insertion, so that the indices start at the new corners: after 8 vertices,
    // a quad adds 8, 9, 10 and 8, 10, 11.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {bottomLeft, bottomRight, topRight, topLeft});
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Mesh::AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c});
    indices.insert(indices.end(), {first, first + 1, first + 2});
}

void Mesh::Clear() {
    // Clearing a vector keeps its capacity, so a mesh that is refilled need not allocate again.
    vertices.clear();
    indices.clear();
}

Rect Mesh::Bounds() const {
    if (vertices.empty())
        return {};
    // Starts at a real vertex, so that the origin is not drawn into the bounds.
    Rect bounds{vertices.front().position, vertices.front().position};
    for (const Vertex& vertex : vertices) {
        bounds.min = glm::min(bounds.min, vertex.position);
        bounds.max = glm::max(bounds.max, vertex.position);
    }
    return bounds;
}

} // namespace Velmora
