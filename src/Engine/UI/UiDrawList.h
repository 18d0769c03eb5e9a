#pragma once

#include "Engine/Core/Math.h"

#include <array>
#include <optional>
#include <vector>

namespace Velmora {

class Texture;

/// One textured quad of the UI, in screen pixels with y up.
struct UiQuad {
    /// Null for a plain colour.
    const Texture* texture = nullptr;
    /// Bottom left, bottom right, top right, top left.
    std::array<Vec2, 4> corners;
    /// Texture coordinates from 0 to 1, the top left of the texture at (0, 0), in the corners' order.
    std::array<Vec2, 4> uvs;
    Color color;
    /// Parts outside it are not drawn.
    std::optional<Rect> clip;
};

/// The quads of one frame's UI, in drawing order: canvases by sort order, then their trees depth first.
class UiDrawList {
public:
    std::vector<UiQuad> quads;
    /// Set while a graphic draws, from the masks above it.
    std::optional<Rect> clip;

    /// A rectangle with a rectangle of the texture, given in texture pixels from its top left.
    void AddRect(const Texture* texture, Rect screen, Rect texturePixels, Color color);
    void AddQuad(UiQuad quad);
    void Clear() { quads.clear(); }

    /// Everything the enabled canvases show now.
    static UiDrawList Collect();
};

} // namespace Velmora
