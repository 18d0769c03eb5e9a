/*
 * Turns images into textured quads in screen pixels and decides which points hit a graphic through
 * the masks above it. A Graphic caches its RectTransform in Awake, and the const methods read only
 * that cache. UiImage::Draw settles sprite, tint and box first, then takes one branch by image
 * type that adds quads to the draw list. Masks are plain rectangles: ClipRectOf intersects those
 * of the enabled masks on the way up, and an enabled image on the mask's object shapes its
 * rectangle through FilledRect.
 */
#include "Engine/UI/Graphic.h"

#include "Engine/Content/Type.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/UiDrawList.h"

namespace Velmora {

VELMORA_TYPE(Graphic, Component) {
    type.Field("color", &Graphic::color);
    type.Field("raycastTarget", &Graphic::raycastTarget);
}

VELMORA_TYPE(UiImage, Graphic) {
    // Only the sprites ask for layout, since SizesOn depends on no other field; the rest are read
    // afresh at each draw.
    type.Field("sprite", &UiImage::sprite).OnChanged(&UiImage::MarkLayoutDirty);
    type.Field("overrideSprite", &UiImage::overrideSprite).OnChanged(&UiImage::MarkLayoutDirty);
    type.Field("type", &UiImage::type);
    type.Field("fillMethod", &UiImage::fillMethod);
    type.Field("fillOrigin", &UiImage::fillOrigin);
    type.Field("fillAmount", &UiImage::fillAmount);
    type.Field("fillClockwise", &UiImage::fillClockwise);
    type.Field("preserveAspect", &UiImage::preserveAspect);
}

VELMORA_TYPE(Mask, Component) {
    type.Field("showMaskGraphic", &Mask::showMaskGraphic);
}

namespace {

/// Corners of a rectangle given in the element's own units, in the world.
std::array<Vec2, 4> Corners(const SceneObject& object, const Rect& local) {
    // Counter-clockwise from the bottom left; the uvs in AddPart follow the same order.
    const Affine& toWorld = object.LocalToWorld();
    return {toWorld.Point(local.min), toWorld.Point({local.max.x, local.min.y}), toWorld.Point(local.max),
            toWorld.Point({local.min.x, local.max.y})};
}

Rect UvRect(const Rect& pixels, Vec2 from, Vec2 to) {
    // Texture pixels count from the top; fractions of the rectangle count from the bottom.
    const Vec2 size = pixels.Size();
    // For pixel rows 0 to 32, the bottom quarter (y from 0 to 0.25) becomes rows 24 to 32.
    return {{pixels.min.x + size.x * from.x, pixels.max.y - size.y * to.y},
            {pixels.min.x + size.x * to.x, pixels.max.y - size.y * from.y}};
}

void AddPart(UiDrawList& list, const SceneObject& object, const Texture* texture, Rect local, Rect uv, Color color) {
    UiQuad quad;
    quad.texture = texture;
    quad.corners = Corners(object, local);
    quad.uvs = {Vec2{uv.min.x, uv.max.y}, uv.max, Vec2{uv.max.x, uv.min.y}, uv.min};
    quad.color = color;
    list.AddQuad(quad);
}

} // namespace

RectTransform& Graphic::Transform() {
    if (!rect_)
        rect_ = GetComponent<RectTransform>();
    if (!rect_)
        rect_ = GetObject().AddComponent<RectTransform>();
    return *rect_;
}

void Graphic::Awake() {
    // Fills the cache that RectOrNull reads; while it is empty, an image draws nothing and HitTest
    // misses.
    Transform();
}

void Graphic::OnEnable() {
    Transform().MarkDirty();
}

void Graphic::OnDisable() {
    // Uses the cache directly, as Transform() could add a component to an object that is being
    // switched off.
    if (rect_)
        rect_->MarkDirty();
}

bool Graphic::HitTest(Vec2 point) const {
    const RectTransform* rect = RectOrNull();
    // Scaled down to nothing, it covers no point.
    if (!rect || GetObject().LocalToWorld().Determinant() == 0)
        return false;
    // Tested in the element's own units, so that rotation and scale count; the clip below is in
    // screen pixels.
    if (!rect->LocalRect().Contains(rect->WorldToLocal(point)))
        return false;
    const std::optional<Rect> clip = ClipRectOf(GetObject());
    return !clip || clip->Contains(point);
}

std::optional<Rect> ClipRectOf(const SceneObject& object) {
    std::optional<Rect> clip;
    for (const SceneObject* at = &object; at; at = at->Parent().Get()) {
        const Ref<Mask> mask = at->GetComponent<Mask>();
        const Ref<RectTransform> rect = at->GetComponent<RectTransform>();
        if (!mask || !mask->IsEnabled() || !rect)
            continue;
        const Rect bounds = MaskRectOf(*at);
        // Masks covering 0 to 100 and 50 to 150 leave 50 to 100. Masks that do not overlap leave a
        // min above the max.
        clip = clip ? Rect{glm::max(clip->min, bounds.min), glm::min(clip->max, bounds.max)} : bounds;
    }
    return clip;
}

Rect MaskRectOf(const SceneObject& object) {
    if (const Ref<UiImage> image = object.GetComponent<UiImage>(); image && image->IsEnabled())
        return image->FilledRect();
    const Ref<RectTransform> rect = object.GetComponent<RectTransform>();
    return rect ? rect->WorldRect() : Rect{};
}

Rect UiImage::FilledRect() const {
    const RectTransform* rect = RectOrNull();
    if (!rect)
        return {};
    const Rect whole = rect->WorldRect();
    if (type != Type::Filled || fillMethod == FillMethod::Radial360)
        return whole;
    const int i = fillMethod == FillMethod::Horizontal ? 0 : 1;
    const float shown = whole.Size()[i] * Clamp01(fillAmount);
    Rect part = whole;
    // A width from 100 to 300 at a fill of 0.25 shows 50: 100 to 150 from origin 0, 250 to 300
    // from any other.
    if (fillOrigin == 0)
        part.max[i] = whole.min[i] + shown;
    else
        part.min[i] = whole.max[i] - shown;
    return part;
}

void UiImage::MarkLayoutDirty() {
    Transform().MarkDirty();
}

void UiImage::SetSprite(Sprite* value) {
    if (sprite == value)
        return;
    sprite = value;
    Transform().MarkDirty();
}

void UiImage::SetOverrideSprite(Sprite* value) {
    if (overrideSprite == value)
        return;
    overrideSprite = value;
    Transform().MarkDirty();
}

Vec2 UiImage::NativeSize() const {
    const Sprite* shown = ActiveSprite();
    return shown ? shown->PixelRect().Size() : Vec2();
}

void UiImage::SetNativeSize() {
    RectTransform& rect = Transform();
    const Vec2 size = NativeSize();
    rect.SetAnchorMax(rect.anchorMin);
    rect.SetSizeDelta(size);
}

LayoutSizes UiImage::SizesOn(Axis axis) const {
    const float size = axis == Axis::Horizontal ? NativeSize().x : NativeSize().y;
    // The image may shrink to nothing and prefers its pixel size; the -1 loses to any flexible
    // size of zero or more when LayoutSizesOf takes the largest.
    return {0, size, -1};
}

void UiImage::Draw(UiDrawList& list, float alpha) const {
    const RectTransform* rect = RectOrNull();
    if (!rect)
        return;
    const SceneObject& object = GetObject();
    const Sprite* shown = ActiveSprite();
    const Texture* texture = shown ? shown->texture : nullptr;
    const Rect pixels = shown ? shown->PixelRect() : Rect{{0, 0}, {1, 1}};
    Color tint = color;
    tint.a *= alpha;
    Rect box = rect->LocalRect();
    if (preserveAspect && shown && pixels.Width() > 0 && pixels.Height() > 0) {
        // The smaller ratio makes the sprite fit both ways: 50x50 in a 200x100 box scales by 2 to
        // 100x100, centred.
        const float fit = std::min(box.Width() / pixels.Width(), box.Height() / pixels.Height());
        box = Rect::FromCenter(box.Center(), pixels.Size() * fit);
    }
    if (type == Type::Sliced && shown && shown->border != Vec4()) {
        const Vec4 border = shown->border;
        // The border holds left, bottom, right and top in x, y, z and w. Its strips keep their
        // size and the middle stretches: a box from 0 to 100 with 10 left and 20 right is cut at
        // 0, 10, 80 and 100.
        const float xs[] = {box.min.x, box.min.x + border.x, box.max.x - border.z, box.max.x};
        const float ys[] = {box.min.y, box.min.y + border.y, box.max.y - border.w, box.max.y};
        const float us[] = {pixels.min.x, pixels.min.x + border.x, pixels.max.x - border.z, pixels.max.x};
        const float vs[] = {pixels.max.y, pixels.max.y - border.y, pixels.min.y + border.w, pixels.min.y};
        // Patches without width or height are skipped, as with a border of 0 or a box too small
        // for a middle.
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x)
                if (xs[x + 1] > xs[x] && ys[y + 1] > ys[y])
                    AddPart(list, object, texture, {{xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}},
                            {{us[x], vs[y + 1]}, {us[x + 1], vs[y]}}, tint);
        return;
    }
    if (type == Type::Tiled && shown && pixels.Width() > 0 && pixels.Height() > 0) {
        for (float y = box.min.y; y < box.max.y; y += pixels.Height())
            for (float x = box.min.x; x < box.max.x; x += pixels.Width()) {
                // The last column and row are cut, not squeezed: tiles 16 wide over 40 give 16, 16
                // and 8, the last showing the sprite's left half.
                const Vec2 size = glm::min(pixels.Size(), box.max - Vec2{x, y});
                AddPart(list, object, texture, Rect::FromSize({x, y}, size),
                        UvRect(pixels, {0, 0}, size / pixels.Size()), tint);
            }
        return;
    }
    if (type == Type::Filled && fillMethod != FillMethod::Radial360) {
        const float amount = Clamp01(fillAmount);
        const int i = fillMethod == FillMethod::Horizontal ? 0 : 1;
        // The same fractions cut the box and the sprite, so filling reveals the picture and does
        // not stretch it.
        Vec2 from{0, 0}, to{1, 1};
        if (fillOrigin == 0)
            to[i] = amount;
        else
            from[i] = 1 - amount;
        if (amount <= 0)
            return;
        const Rect part{box.min + box.Size() * from, box.min + box.Size() * to};
        AddPart(list, object, texture, part, UvRect(pixels, from, to), tint);
        return;
    }
    if (type == Type::Filled) {
        // A pie from the top, cut into eight wedges that each end at a corner or an edge's middle.
        const float amount = Clamp01(fillAmount);
        if (amount <= 0)
            return;
        constexpr int Wedges = 8;
        const Vec2 center{0.5f, 0.5f};
        // Gives the point on the edge of the unit square that lies `turn` of the way round from
        // the top. Clockwise, 0 is (0.5, 1), and 0.125 looks along 45 degrees to the corner (1,
        // 1).
        const auto pointAt = [&](float turn) {
            const float degrees = 90 - (fillClockwise ? 1 : -1) * turn * 360;
            const Vec2 direction = DirectionAt(degrees);
            const float reach = 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
            return center + direction * reach;
        };
        const Affine& toWorld = object.LocalToWorld();
        const auto corner = [&](Vec2 fraction) { return toWorld.Point(box.min + box.Size() * fraction); };
        const auto uvOf = [&](Vec2 fraction) {
            return Vec2{pixels.min.x + pixels.Width() * fraction.x, pixels.max.y - pixels.Height() * fraction.y};
        };
        for (int w = 0; w < Wedges; ++w) {
            const float start = static_cast<float>(w) / Wedges;
            if (start >= amount)
                break;
            // An amount of 0.3 draws two whole wedges and a third from 0.25 to 0.3. Each repeats
            // its last corner, which makes the quad a triangle.
            const float end = std::min(amount, static_cast<float>(w + 1) / Wedges);
            const Vec2 a = pointAt(start), b = pointAt(end);
            UiQuad quad;
            quad.texture = texture;
            quad.corners = {corner(center), corner(a), corner(b), corner(b)};
            quad.uvs = {uvOf(center), uvOf(a), uvOf(b), uvOf(b)};
            quad.color = tint;
            list.AddQuad(quad);
        }
        return;
    }
    // Simple images end here, as do sliced ones without a border and sliced or tiled ones without
    // a sprite.
    AddPart(list, object, texture, box, pixels, tint);
}

} // namespace Velmora
