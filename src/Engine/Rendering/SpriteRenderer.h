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
public:
    /// Multiplies the sprite's colours in the standard shaders; others may read it as data.
    Color color = Color::White();
    // What the bounds are made of comes together, for the render world's check of them each frame.
    Sprite* sprite = nullptr;
    bool flipX = false;
    bool flipY = false;
    DrawMode drawMode = DrawMode::Simple;
    /// In units, for the sliced and tiled modes.
    Vec2 size{1, 1};

    /// The sprite's own size in Simple mode, else `size`; (0, 0) without a sprite.
    Vec2 DrawnSize() const;
    /// Around the object's position, before its transform.
    Rect LocalBounds() const;
    Rect Bounds() const override;
    void BuildMesh(Mesh& mesh) const override;

    SpriteRenderer();

private:
    VELMORA_DESCRIBED;

    /// A sprite's own rectangle and pivot stay as they were loaded, so the sprite itself stands for them.
    static BoundsInputs InputsOf(const Renderer& renderer);
};

} // namespace Velmora
