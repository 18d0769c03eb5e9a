/*
 * Describes the on-screen controls' editable fields to the type system and turns pointer events
 * into control values: the button sends 1 and 0, the stick an offset from where it was pressed.
 */
#include "Engine/Input/OnScreenControls.h"

#include "Engine/Content/Type.h"

namespace Velmora {

VELMORA_TYPE(OnScreenControl, MonoBehaviour) {}

VELMORA_TYPE(OnScreenButton, OnScreenControl) {
    type.Field("controlPath", &OnScreenButton::controlPath);
}

VELMORA_TYPE(OnScreenStick, OnScreenControl) {
    type.Field("controlPath", &OnScreenStick::controlPath);
    type.Field("movementRange", &OnScreenStick::movementRange);
    type.Field("deadZone", &OnScreenStick::deadZone);
}

void OnScreenButton::OnPointerDown(const PointerEventData&) {
    BeforeTrigger();
    SendValueToControl(1.0f);
}

void OnScreenButton::OnPointerUp(const PointerEventData&) {
    SendValueToControl(0.0f);
}

void OnScreenStick::OnPointerDown(const PointerEventData& event) {
    origin_ = event.position;
    // The offset is zero here, so the press starts the stick at rest.
    OnDrag(event);
}

void OnScreenStick::OnDrag(const PointerEventData& event) {
    // With a range of 50, a drag of 30 pixels right gives (0.6, 0), and 100 pixels is clamped to
    // (1, 0). A deadZone of 0.7 would turn the first into zero.
    const Vec2 tilt = ClampLength((event.position - origin_) / movementRange, 1);
    tilt_ = glm::length(tilt) < deadZone ? Vec2() : tilt;
    SendValueToControl(tilt_);
}

void OnScreenStick::OnPointerUp(const PointerEventData&) {
    tilt_ = {};
    SendDefaultValueToControl();
}

} // namespace Velmora
