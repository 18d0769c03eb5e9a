#pragma once

#include "Engine/UI/Layout.h"

namespace Velmora {

class Sprite;
class Texture;
class UiDrawList;

/// Something a canvas draws: an image or a text. Pointers hit it where it lies inside its rectangle and every mask
/// above it, unless a canvas group lets raycasts pass.
class Graphic : public Component {
public:
    Color color;
    bool raycastTarget = true;

    void SetColor(Color value) { color = value; }
    /// Its element's RectTransform, added when there is none.
    RectTransform& Transform();
    const RectTransform* RectOrNull() const { return rect_.Get(); }
    /// Whether a point in screen pixels hits it for pointers.
    bool HitTest(Vec2 point) const;
    /// Adds its quads, in screen pixels, at the given alpha.
    virtual void Draw(UiDrawList& list, float alpha) const = 0;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    int ExecutionOrder() const override { return EngineOrder; }

private:
    VELMORA_DESCRIBED;

    Ref<RectTransform> rect_;
};

/// A sprite in a rectangle: stretched, sliced by the sprite's border, tiled, or filled up to `fillAmount`.
/// Without a sprite it is a plain rectangle of its colour.
class UiImage : public Graphic, public LayoutSource {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    Sprite* sprite = nullptr;
    /// Shown in place of `sprite` while set: for states that come and go without losing the authored look.
    Sprite* overrideSprite = nullptr;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// 0 fills from the left (or the bottom), 1 from the right (or the top). Radial fills start at the top.
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    bool preserveAspect = false;

    const Sprite* ActiveSprite() const { return overrideSprite ? overrideSprite : sprite; }
    void SetSprite(Sprite* value);
    void SetOverrideSprite(Sprite* value);
    /// Asks for layout again after its sprites were written directly.
    void MarkLayoutDirty();
    void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }
    /// The sprite's size in pixels, or zero without one.
    Vec2 NativeSize() const;
    /// Makes the rectangle as large as the sprite.
    void SetNativeSize();
    /// The part of its rectangle on the screen that a horizontal or vertical fill shows; all of it otherwise. A mask
    /// on the same object clips to this, so that filling the mask reveals what it holds.
    Rect FilledRect() const;

    LayoutSizes SizesOn(Axis axis) const override;
    void Draw(UiDrawList& list, float alpha) const override;

private:
    VELMORA_DESCRIBED;
};
VELMORA_ENUM(UiImage::Type, Simple, Sliced, Tiled, Filled);
VELMORA_ENUM(UiImage::FillMethod, Horizontal, Vertical, Radial360);

/// Clips everything below it to its rectangle (or to the filled part of its UiImage), for drawing and for pointers.
class Mask : public Component {
public:
    /// Whether the graphic on the mask's own object is drawn.
    bool showMaskGraphic = true;

private:
    VELMORA_DESCRIBED;
};

/// The screen rectangle that masks at and above `object` leave visible; nullopt when none clips it.
std::optional<Rect> ClipRectOf(const SceneObject& object);
/// The screen rectangle that a mask on `object` keeps, whether or not the mask is enabled.
Rect MaskRectOf(const SceneObject& object);

} // namespace Velmora
