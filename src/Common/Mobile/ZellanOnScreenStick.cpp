/*
 * Turns a finger's place relative to the base into a stick value. A press shows and perhaps moves
 * the base, then runs the drag code, which sends the tilt and sets the handle from the stored
 * value_. Release zeroes both and hides the base again if it is shown only when pressed.
 */
#include "Common/Mobile/ZellanOnScreenStick.h"

#include "Common/Utils/TriggerComponents.h"
#include "Engine/Content/Type.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::Common {

void ZellanOnScreenStick::Awake() {
    rectTransform_ = GetComponent<RectTransform>();
    OnActive(false);
}

void ZellanOnScreenStick::OnActive(bool active) {
    if (showOnlyWhenPressed && background)
        background->GetObject().SetActive(active);
    if (activityToggler)
        activityToggler->SetKeepActive(active);
}

void ZellanOnScreenStick::OnPointerDown(const PointerEventData& event) {
    OnActive(true);
    // Must come before OnDrag, which measures from the base's centre; otherwise the press itself
    // would send a tilt towards the finger.
    if (stickType != StickType::Fixed && background)
        background->SetAnchoredPosition(ScreenPointToAnchoredPosition(event.position));
    OnDrag(event);
}

Vec2 ZellanOnScreenStick::ScreenPointToAnchoredPosition(Vec2 screenPoint) const {
    if (!rectTransform_ || !background)
        return {};
    const Vec2 size = rectTransform_->Size();
    const Vec2 local = rectTransform_->WorldToLocal(screenPoint);
    // Shifts the point from pivot-based to anchor-based coordinates: with size 200 by 200, pivot
    // 0.5, anchorMax 0 and local (10, 20), the result is (110, 120).
    return local - background->anchorMax * size + rectTransform_->pivot * size;
}

void ZellanOnScreenStick::OnDrag(const PointerEventData& event) {
    if (!background)
        return;
    const Vec2 centre = background->GetObject().Position2D();
    // At range 50 and canvas scale 2, a finger 150 to the right gives (1.5, 0), sent as (1, 0).
    // Masking before the length is taken keeps a locked axis out of the dead zone and rim tests.
    const Vec2 v = (event.position - centre) / (movementRange * CanvasScale()) * AxisMask();
    const float magnitude = glm::length(v);
    // A finger on the centre has no direction, and dividing by its zero length would give NaN.
    const Vec2 direction = magnitude > DirectionEpsilon ? v / magnitude : Vec2();
    if (magnitude < deadZone)
        SendTilt({});
    else
        SendTilt(magnitude > 1 ? direction : v);
    // Moves the base by the overshoot alone, in canvas units: a magnitude of 1.5 at range 50 moves
    // it 25 towards the finger.
    if (magnitude > 1 && stickType == StickType::Dynamic)
        background->SetAnchoredPosition(background->anchoredPosition + direction * (magnitude - 1) * movementRange);
    if (handle)
        handle->SetAnchoredPosition(value_ * movementRange);
}

void ZellanOnScreenStick::OnPointerUp(const PointerEventData& /*event*/) {
    value_ = {};
    SendDefaultValueToControl();
    if (handle)
        handle->SetAnchoredPosition({});
    OnActive(false);
}

void ZellanOnScreenStick::SendTilt(Vec2 value) {
    value_ = value;
    SendValueToControl(value);
}

Vec2 ZellanOnScreenStick::AxisMask() const {
    switch (axisOptions) {
    case AxisOptions::Horizontal:
        return {1, 0};
    case AxisOptions::Vertical:
        return {0, 1};
    case AxisOptions::Both:
        break;
    }
    return {1, 1};
}

float ZellanOnScreenStick::CanvasScale() const {
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    return canvas ? canvas->scale : 1.0f;
}

} // namespace Velmora::Common

namespace Velmora {

using namespace Common;

VELMORA_TYPE(ZellanOnScreenStick, OnScreenControl) {
    type.Field("internalControlPath", &ZellanOnScreenStick::internalControlPath);
    type.Field("stickType", &ZellanOnScreenStick::stickType);
    type.Field("axisOptions", &ZellanOnScreenStick::axisOptions);
    type.Field("movementRange", &ZellanOnScreenStick::movementRange);
    type.Field("deadZone", &ZellanOnScreenStick::deadZone);
    type.Field("showOnlyWhenPressed", &ZellanOnScreenStick::showOnlyWhenPressed);
    type.Field("background", &ZellanOnScreenStick::background);
    type.Field("handle", &ZellanOnScreenStick::handle);
    type.Field("activityToggler", &ZellanOnScreenStick::activityToggler);
}

} // namespace Velmora
