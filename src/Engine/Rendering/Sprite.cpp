/*
 * Turns a pixel rectangle of a texture into corners in units around a pivot, and blends extra data
 * held at those corners. PixelRect settles which pixels count, Size scales them, LocalBounds
 * places them and Vertices reads off the corners, each building on the one before.
 */
#include "Engine/Rendering/Sprite.h"

#include "Engine/Content/Type.h"
#include "Engine/Rendering/Texture.h"

namespace Velmora {

VELMORA_TYPE(Sprite, Asset) {
    type.Field("texture", &Sprite::texture);
    type.Field("rect", &Sprite::rect);
    type.Field("pivot", &Sprite::pivot);
    type.Field("pixelsPerUnit", &Sprite::pixelsPerUnit);
    type.Field("border", &Sprite::border);
}

namespace {
constexpr int FirstDataSet = 1;
constexpr int LastDataSet = 3;
} // namespace

Rect Sprite::PixelRect() const {
    if (rect.Width() > 0 && rect.Height() > 0)
        return rect;
    return texture ? Rect{{0, 0}, {float(texture->Width()), float(texture->Height())}} : Rect{};
}

Vec2 Sprite::Size() const {
    return PixelRect().Size() / pixelsPerUnit;
}

// A 16 by 32 pixel sprite at 16 pixels per unit with pivot (0.5, 0) spans (-0.5, 0) to (0.5, 2).
Rect Sprite::LocalBounds() const {
    const Vec2 size = Size();
    return Rect::FromSize(-pivot * size, size);
}

std::array<Vec2, 4> Sprite::Vertices() const {
    const Rect bounds = LocalBounds();
    return {bounds.min, {bounds.max.x, bounds.min.y}, bounds.max, {bounds.min.x, bounds.max.y}};
}

const std::vector<Vec2>& Sprite::VertexData(int set) const {
    if (set < FirstDataSet || set > LastDataSet)
        throw ArgumentError("vertex data sets are 1 to 3, not {}", set);
    return vertexData_[set - FirstDataSet];
}

void Sprite::SetVertexData(int set, std::vector<Vec2> values) {
    // Called only for its range check, which throws before anything is stored.
    VertexData(set);
    if (!values.empty() && values.size() != Vertices().size())
        throw ArgumentError("a sprite has {} vertices, not {}", Vertices().size(), values.size());
    vertexData_[set - FirstDataSet] = std::move(values);
}

Vec2 Sprite::VertexDataAt(int set, Vec2 across) const {
    const std::vector<Vec2>& data = VertexData(set);
    if (data.empty())
        return {};
    // Data follows the corner order of Vertices, so the top edge runs from 3 to 2. Across (0.5, 1)
    // gives the mean of those two.
    const Vec2 bottom = LerpUnclamped(data[0], data[1], across.x);
    const Vec2 top = LerpUnclamped(data[3], data[2], across.x);
    return LerpUnclamped(bottom, top, across.y);
}

void Sprite::Check(LoadContext& context) const {
    if (pixelsPerUnit <= 0)
        context.At("pixelsPerUnit").Report("must be above 0");
    const Rect pixels = PixelRect();
    if (texture && (pixels.min.x < 0 || pixels.min.y < 0 || pixels.max.x > float(texture->Width()) ||
                    pixels.max.y > float(texture->Height())))
        context.At("rect").Report("reaches outside the texture");
}

} // namespace Velmora
