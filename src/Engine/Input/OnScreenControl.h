#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Input/InputDevice.h"

namespace Velmora {

/// The base of a control drawn on the screen: it writes values into one control of a virtual device, which real
/// bindings then read. All on-screen controls of one layout share one device, a gamepad with the usage "OnScreen"
/// for "<Gamepad>/..." paths, added when the first of them is enabled and kept for the engine's run, so that closing
/// the touch controls never reads as a lost device. Pointer handling is the subclass's: a stick sends a Vec2 to
/// "<Gamepad>/leftStick", a button 1 and 0 to "<Gamepad>/buttonSouth" (OnScreenControls.h has plain ones).
class OnScreenControl : public MonoBehaviour {
public:
    /// Such as "<Gamepad>/leftStick".
    virtual std::string ControlPath() const = 0;
    virtual void SetControlPath(std::string path) = 0;

    /// Values arrive at the next input update, as device events do.
    void SendValueToControl(Vec2 value);
    void SendValueToControl(float value) { SendValueToControl(Vec2(value, 0)); }
    /// Zero, which is where the control rests.
    void SendDefaultValueToControl() { SendValueToControl(Vec2()); }
    /// The virtual device that it feeds while enabled, else null.
    InputDevice* Device() const;

protected:
    // A subclass that overrides these calls them.
    void OnEnable() override;
    /// Sends the default value first, so that nothing stays held.
    void OnDisable() override;

private:
    int device_ = 0;
    int control_ = -1;
};

} // namespace Velmora
