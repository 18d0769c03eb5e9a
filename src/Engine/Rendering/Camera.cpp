/*
 * Maps between world units and pixels of the low-resolution picture, and finds the camera to draw
 * with. The point conversions build on the view rectangle, which builds on the snapped centre, so
 * they agree on one origin. A camera is a candidate for the main one between its enabling and
 * disabling, when it is in the render world's list.
 */
#include "Engine/Rendering/Camera.h"

#include "Engine/Content/Type.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/RenderWorld.h"

namespace Velmora {

VELMORA_TYPE(RenderPassSettings) {
    type.Field("textureId", &RenderPassSettings::textureId);
    type.Field("layers", &RenderPassSettings::layers);
    type.Field("overrideMaterial", &RenderPassSettings::overrideMaterial);
    type.Field("active", &RenderPassSettings::active);
}

VELMORA_TYPE(Camera, Component) {
    type.Field("background", &Camera::background);
    type.Field("sortAxis", &Camera::sortAxis);
    type.Field("cropMode", &Camera::cropMode);
    type.Field("passes", &Camera::passes);
}

namespace {
constexpr const char* MainCameraTag = "MainCamera";

Vec2 PictureSize() {
    return Vec2(Graphics::LowResolution);
}
} // namespace

Camera* Camera::Main() {
    Camera* first = nullptr;
    for (const Ref<Camera>& camera : RenderWorld::Current().Cameras()) {
        if (camera->GetObject().Tag() == MainCameraTag)
            return camera.Get();
        // Holds the first camera as the fallback while the search for a tagged one goes on.
        first = first ? first : camera.Get();
    }
    return first;
}

Vec2 Camera::ViewCenter() const {
    const Vec2 position = Position2D();
    // An x of 1.04 is 16.64 pixels, rounds to 17 and gives 1.0625.
    return glm::round(position * PixelsPerUnit) / PixelsPerUnit;
}

Rect Camera::ViewRect() const {
    return Rect::FromCenter(ViewCenter(), PictureSize() / PixelsPerUnit);
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
    // Drops z. With the camera at the origin the view starts at (-20, -11.25), so the world's
    // origin lands on (320, 180).
    return (Vec2(world) - ViewRect().min) * PixelsPerUnit;
}

Vec2 Camera::ScreenToWorldPoint(Vec2 screen) const {
    return ViewRect().min + screen / PixelsPerUnit;
}

int Camera::PixelWidth() const {
    return Graphics::LowResolution.x;
}

int Camera::PixelHeight() const {
    return Graphics::LowResolution.y;
}

float Camera::OrthographicSize() const {
    return PictureSize().y / PixelsPerUnit / 2;
}

float Camera::Aspect() const {
    return PictureSize().x / PictureSize().y;
}

void Camera::SetPassActive(std::string_view textureId, bool active) {
    // Goes on after a match, so passes that share the texture switch together.
    for (RenderPassSettings& pass : passes)
        if (pass.textureId == textureId)
            pass.active = active;
}

void Camera::OnEnable() {
    RenderWorld::Current().Add(*this);
}

void Camera::OnDisable() {
    RenderWorld::Current().Remove(*this);
}

} // namespace Velmora
