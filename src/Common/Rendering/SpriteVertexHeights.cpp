/*
 * Measures each sprite vertex in world space against a rectangle, as a fraction of its height.
 */
#include "Common/Rendering/SpriteVertexHeights.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Rendering/Sprite.h"

namespace Velmora::Common {

std::array<float, 4> SpriteVertexHeights(const Sprite& sprite, const SceneObject& origin, const Rect& bounds) {
    std::array<float, 4> heights{};
    const std::array<Vec2, 4> vertices = sprite.Vertices();
    const float height = bounds.Height();
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const float y = origin.LocalToWorld().Point(vertices[i]).y;
        // For bounds from 2 to 6, a vertex at 3 gives 0.25. The result is not clamped: vertices
        // outside the bounds give values below 0 or above 1.
        heights[i] = height > 0 ? (y - bounds.min.y) / height : 0;
    }
    return heights;
}

} // namespace Velmora::Common
