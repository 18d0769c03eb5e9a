#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Core/Math.h"

#include <array>
#include <vector>

namespace Velmora {

class Texture;

/// A rectangle of a texture with a pivot: what a SpriteRenderer shows. Written alone as
///     { "type": "Sprite", "texture": "sprites/door.png", "rect": [0, 0, 16, 32], "pivot": [0.5, 0] }
/// or as a part of a SpriteSheet ("sprites/hero#idle-0").
class Sprite : public Asset {
public:
    Texture* texture = nullptr;
    /// In texture pixels from the picture's top left: x, y, width, height. Empty means the whole texture.
    Rect rect;
    /// Where the object's position sits in the rectangle: (0, 0) is its bottom left, (1, 1) its top right.
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 16;
    /// Pixels kept whole when the sprite is drawn sliced: left, bottom, right, top.
    Vec4 border;

    /// The rectangle in pixels, the whole texture when none is given.
    Rect PixelRect() const;
    /// In units, around the pivot.
    Vec2 Size() const;
    Rect LocalBounds() const;
    /// The four corners in units around the pivot: bottom left, bottom right, top right, top left.
    std::array<Vec2, 4> Vertices() const;

    /// Extra per-vertex data that shaders read as texture coordinates 1 to 3, one value per corner of Vertices().
    /// Shared by every renderer that shows this sprite. Empty means zeros.
    const std::vector<Vec2>& VertexData(int set) const;
    /// Throws ArgumentError unless `set` is 1 to 3 and there is one value per vertex.
    void SetVertexData(int set, std::vector<Vec2> values);
    bool HasVertexData(int set) const { return !VertexData(set).empty(); }
    /// The data at a point given from 0 to 1 across the sprite, blended from the corners.
    Vec2 VertexDataAt(int set, Vec2 across) const;

    void Check(LoadContext& context) const override;

private:
    VELMORA_DESCRIBED;

    std::array<std::vector<Vec2>, 3> vertexData_;
};

} // namespace Velmora
