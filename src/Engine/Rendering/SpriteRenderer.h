#pragma once

#include "Engine/Rendering/Renderer.h"

namespace Velmora {

class Sprite;

enum class DrawMode {
    /// The sprite at its own size.
    Simple,
    /// Stretched to `size`, its borders kept whole.
    Sliced,
    /// Repeated at its own size to fill `size`, its borders kept whole; the last copy is cut.
    Tiled
};
VELMORA_ENUM(DrawMode, Simple, Sliced, Tiled);

/// Draws a sprite at its object: unmirrored art faces right, and flipping mirrors it about the pivot. An unturned
/// sprite is drawn on whole pixels of the picture, the nearest to where it is.
class SpriteRenderer : public Renderer {
    // What the bounds are made of, which the fields below stand for.
    Sprite* sprite_ = nullptr;
    bool flipX_ = false;
    bool flipY_ = false;
    DrawMode drawMode_ = DrawMode::Simple;
    Vec2 size_{1, 1};

public:
    /// Multiplies the sprite's colours in the standard shaders; others may read it as data.
    Color color = Color::White();
    BoundsField<&SpriteRenderer::sprite_> sprite{*this};
    BoundsField<&SpriteRenderer::flipX_> flipX{*this};
    BoundsField<&SpriteRenderer::flipY_> flipY{*this};
    BoundsField<&SpriteRenderer::drawMode_> drawMode{*this};
    /// In units, for the sliced and tiled modes.
    BoundsField<&SpriteRenderer::size_> size{*this};

    /// The sprite's own size in Simple mode, else `size`; (0, 0) without a sprite.
    Vec2 DrawnSize() const;
    /// Around the object's position, before its transform.
    Rect LocalBounds() const;
    /// Kept by the render world until the object moves or a field above that it is made of changes. A sprite's own
    /// rectangle and pivot stay as they were loaded.
    Rect Bounds() const override;
    void BuildMesh(Mesh& mesh) const override;

    SpriteRenderer();

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora
