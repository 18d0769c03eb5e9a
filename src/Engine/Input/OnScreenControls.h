#pragma once

#include "Engine/Input/OnScreenControl.h"
#include "Engine/UI/Selection.h"

// Ready-made touch controls on the UI's pointers: a finger that presses one keeps it until it lets go, wherever it
// moves meanwhile. Controls with their own feel derive from OnScreenControl and PointerHandler (and DragHandler, to
// follow the finger) instead.

namespace Velmora {

/// Holds its control at 1 while a finger presses it.
class OnScreenButton : public OnScreenControl, public PointerHandler {
public:
    std::string controlPath = "<Gamepad>/buttonSouth";

    std::string ControlPath() const override { return controlPath; }
    void SetControlPath(std::string path) override { controlPath = std::move(path); }

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;

protected:
    /// Runs before the press is sent, so that whatever it sets is in place when the actions hear the press.
    virtual void BeforeTrigger() {}
};

/// Tilts its control by the finger's way from where it pressed: `movementRange` pixels is a full tilt, and beyond
/// that the tilt keeps its direction. Below `deadZone` of a tilt it sends none.
class OnScreenStick : public OnScreenControl, public PointerHandler, public DragHandler {
public:
    std::string controlPath = "<Gamepad>/leftStick";
    float movementRange = 50;
    float deadZone = 0;

    std::string ControlPath() const override { return controlPath; }
    void SetControlPath(std::string path) override { controlPath = std::move(path); }
    /// Zero until pressed.
    Vec2 Tilt() const { return tilt_; }

    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    float DragThreshold() const override { return 0; }

private:
    VELMORA_DESCRIBED;

    Vec2 origin_;
    Vec2 tilt_;
};

} // namespace Velmora
