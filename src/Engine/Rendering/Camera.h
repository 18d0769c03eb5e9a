#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Layer.h"

namespace Velmora {

class Material;

/// How the low-resolution picture fills a window whose size is no whole multiple of it.
enum class CropMode {
    /// The largest whole-number scale that fits, with black bars around it.
    Letterbox,
    /// Scaled up until it covers the window; the edges that overhang are cut off.
    StretchFill
};
VELMORA_ENUM(CropMode, Letterbox, StretchFill);

/// An extra pass: before the main picture, the renderers on `layers` are drawn into a texture of the picture's size,
/// cleared to transparent black, which shaders then read as the sampler `textureId`.
struct RenderPassSettings {
    std::string textureId = "_BlitPassTexture";
    LayerMask layers;
    /// Drawn in place of each renderer's own material; none keeps theirs.
    Material* overrideMaterial = nullptr;
    bool active = true;
};

/// The view into the world: orthographic and pixel-perfect. The picture is 640x360 pixels at 16 pixels per unit, so
/// the camera sees 40 x 22.5 units around its position, which is kept on whole pixels.
/// The main camera is the first enabled one tagged "MainCamera", or else the first enabled one.
class Camera : public Component {
public:
    static constexpr float PixelsPerUnit = 16;

    Color background = Color::Black();
    /// Renderers farther along this axis are drawn first, when layer and order are equal: higher y is farther, as is
    /// higher z (an upper floor, a back wall).
    Vec3 sortAxis{0, 1, 1};
    CropMode cropMode = CropMode::Letterbox;
    std::vector<RenderPassSettings> passes;

    /// Null when there is none.
    static Camera* Main();

    /// Snapped to whole pixels.
    Vec2 ViewCenter() const;
    /// In world units.
    Rect ViewRect() const;
    /// In pixels of the low-resolution picture, from its bottom left, y up.
    Vec2 WorldToScreenPoint(Vec3 world) const;
    Vec2 ScreenToWorldPoint(Vec2 screen) const;
    int PixelWidth() const;
    int PixelHeight() const;
    /// Half the view's height in units, 11.25.
    float OrthographicSize() const;
    /// The view's width over its height.
    float Aspect() const;
    /// Turns the extra pass of that texture on or off; does nothing when there is none.
    void SetPassActive(std::string_view textureId, bool active);

    int ExecutionOrder() const override { return EngineOrder; }

private:
    VELMORA_DESCRIBED;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Velmora
