/*
 * Switches lists of components by visibility, either straight from renderer callbacks or by a
 * rectangle test. For the second way `CameraBounds` publishes the view rectangle each physics
 * step, and `DisableWhenNotInCamera` reads it in its own `FixedUpdate`. There the renderer
 * callbacks only record `isVisible`, and the next step acts on it.
 */
#include "Common/Utils/CameraCulling.h"

#include "Engine/Content/Type.h"
#include "Engine/Rendering/Camera.h"

namespace Velmora::Common {

void CameraBounds::Start() {
    cam = Camera::Main();
    if (!cam)
        SetEnabled(false);
}

void CameraBounds::FixedUpdate() {
    if (!cam)
        return;
    // The orthographic size is half the view's height: size 5 with an aspect of 1.6 gives a view
    // 16 wide and 10 high.
    const float height = 2 * cam->OrthographicSize();
    bounds = Rect::FromCenter(cam->GetObject().Position2D(), {height * cam->Aspect(), height});
}

void DisableWhenNotRendered::SetComponentsEnabled(bool enable) {
    for (const Ref<Component>& component : toggleBehaviours)
        if (component)
            component->SetEnabled(enable);
}

void DisableWhenNotRendered::Start() {
    // Sets the state that holds until the first visibility callback; without a renderer the
    // components start disabled.
    SetComponentsEnabled(visibilityRenderer && visibilityRenderer->IsVisible());
}

bool DisableWhenNotInCamera::Contains(const Rect& rect, Vec2 point) {
    return point.x >= rect.min.x && point.x < rect.max.x && point.y >= rect.min.y && point.y < rect.max.y;
}

void DisableWhenNotInCamera::Start() {
    isVisible = visibilityRenderer && visibilityRenderer->IsVisible();
    if (!centerTransform)
        centerTransform = &GetObject();
    const Camera* main = Camera::Main();
    mainCameraBounds = main ? main->GetComponent<CameraBounds>() : Ref<CameraBounds>();
    // With no running `CameraBounds` there is nothing to cull by, so this switches itself off and
    // leaves the components as they are.
    if (!mainCameraBounds || !mainCameraBounds->IsEnabled())
        SetEnabled(false);
}

void DisableWhenNotInCamera::FixedUpdate() {
    // Being seen wins over the rectangle, so a large object stays enabled while its centre is
    // outside.
    if (checkVisibility && isVisible) {
        SetState(true);
        return;
    }
    if (!mainCameraBounds)
        return;
    const Rect& view = mainCameraBounds->bounds;
    // The padding scales the whole size about the centre: at 1.1 a 16 by 10 view becomes 17.6 by
    // 11, which adds 0.8 on the left and right.
    cameraBounds = Rect::FromCenter(view.Center(), view.Size() * paddingPercentage);
    SetState(Contains(cameraBounds, centerTransform ? centerTransform->Position2D() : Position2D()));
}

void DisableWhenNotInCamera::SetState(bool enabled) {
    // `isEnabled` starts out true, so an object in view from the start gets no call and its
    // components keep the state they were authored with.
    if (isEnabled == enabled)
        return;
    isEnabled = enabled;
    SetComponentsEnabled(enabled);
}

} // namespace Velmora::Common

namespace Velmora {

using namespace Common;

VELMORA_TYPE(CameraBounds, MonoBehaviour) {
    type.Field("bounds", &CameraBounds::bounds);
    type.Field("cam", &CameraBounds::cam);
}

VELMORA_TYPE(DisableWhenNotRendered, MonoBehaviour) {
    type.Field("visibilityRenderer", &DisableWhenNotRendered::visibilityRenderer);
    type.Field("toggleBehaviours", &DisableWhenNotRendered::toggleBehaviours);
}

VELMORA_TYPE(DisableWhenNotInCamera, DisableWhenNotRendered) {
    type.Field("paddingPercentage", &DisableWhenNotInCamera::paddingPercentage);
    type.Field("centerTransform", &DisableWhenNotInCamera::centerTransform);
    type.Field("checkVisibility", &DisableWhenNotInCamera::checkVisibility);
    type.Field("isVisible", &DisableWhenNotInCamera::isVisible);
    type.Field("isEnabled", &DisableWhenNotInCamera::isEnabled);
    type.Field("mainCameraBounds", &DisableWhenNotInCamera::mainCameraBounds);
    type.Field("cameraBounds", &DisableWhenNotInCamera::cameraBounds);
}

} // namespace Velmora
