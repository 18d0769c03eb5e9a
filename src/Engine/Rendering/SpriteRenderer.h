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
    Sprite* sprite = nullptr;
    /// Multiplies the sprite's colours in the standard shaders; others may read it as data.
    Color color = Color::White();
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

protected:
    bool TakeBoundsChange() const override;

private:
    VELMORA_DESCRIBED;

    /// What the bounds are made of besides the pose. A sprite's own rectangle and pivot stay as they were loaded.
    struct BoundsInputs {
        const Sprite* sprite = nullptr;
        Vec2 size;
        DrawMode drawMode = DrawMode::Simple;
        bool flipX = false;
        bool flipY = false;
        bool operator==(const BoundsInputs&) const = default;
    };
    mutable BoundsInputs boundsInputs_;
};

} // namespace Velmora
