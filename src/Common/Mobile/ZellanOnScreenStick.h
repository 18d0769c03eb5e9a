#pragma once

#include "Engine/Input/OnScreenControl.h"
#include "Engine/UI/Selection.h"

namespace Velmora {
class RectTransform;
}

namespace Velmora::Common {

class TimedToggler;

/// A touch stick that writes its tilt into one control of the on-screen pad. A Fixed stick stays where it was laid
/// out; Floating and Dynamic ones jump their base to the finger on press, and a Dynamic base also follows a finger
/// that runs past the rim. The tilt is the finger's way from the base over `movementRange` canvas units, masked by
/// the axes, zero below `deadZone` and never beyond the unit circle; between the two it is sent as it is.
class ZellanOnScreenStick : public OnScreenControl, public PointerHandler, public DragHandler {
public:
    enum class StickType { Fixed = 0, Floating = 1, Dynamic = 2 };
    enum class AxisOptions { Both = 0, Horizontal = 1, Vertical = 2 };

    std::string internalControlPath = "<Gamepad>/leftStick";
    StickType stickType = StickType::Fixed;
    AxisOptions axisOptions = AxisOptions::Both;
    float movementRange = 50;
    float deadZone = 0;
    /// Hides the base while no finger holds the stick.
    bool showOnlyWhenPressed = false;
    Ref<RectTransform> background;
    Ref<RectTransform> handle;
    /// Kept on while a finger holds the stick, and for its own duration after.
    Ref<TimedToggler> activityToggler;

    std::string ControlPath() const override { return internalControlPath; }
    void SetControlPath(std::string path) override { internalControlPath = std::move(path); }
    /// The last value sent; zero at rest.
    Vec2 Value() const { return value_; }

    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    float DragThreshold() const override { return 0; }

private:
    VELMORA_DESCRIBED;

    static constexpr float DirectionEpsilon = 0.00001f;

    void Awake() override;
    void OnActive(bool active);
    /// The anchored position of the base that puts it under a screen point.
    Vec2 ScreenPointToAnchoredPosition(Vec2 screenPoint) const;
    Vec2 AxisMask() const;
    float CanvasScale() const;
    void SendTilt(Vec2 value);

    Ref<RectTransform> rectTransform_;
    Vec2 value_;
};
VELMORA_ENUM(ZellanOnScreenStick::StickType, Fixed, Floating, Dynamic);
VELMORA_ENUM(ZellanOnScreenStick::AxisOptions, Both, Horizontal, Vertical);

} // namespace Velmora::Common
