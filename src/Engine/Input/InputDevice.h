#pragma once

#include "Engine/Content/Described.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"

#include <string>
#include <string_view>
#include <vector>

namespace Velmora {

class InputDevice;

namespace Detail {
class LayoutBuilder;
}

enum class DeviceKind { Keyboard, Mouse, Gamepad, Touchscreen };
VELMORA_ENUM(DeviceKind, Keyboard, Mouse, Gamepad, Touchscreen);

/// How a gamepad labels its face buttons, which is what prompts must show. Bindings always name positions
/// (buttonSouth, buttonEast...), never labels; only the usages {Submit} and {Cancel} follow the family.
enum class GamepadFamily { Generic, LetterFaces, ShapeFaces, SwappedLetterFaces };
VELMORA_ENUM(GamepadFamily, Generic, LetterFaces, ShapeFaces, SwappedLetterFaces);

/// A button, axis, stick or position of a device. Its value is a Vec2; a button or an axis uses only x.
/// Some controls are read from others: "leftStick/up" from the stick, "dpad" from its four buttons, "shift" from
/// both shift keys.
class InputControl {
public:
    enum class Kind { Button, Axis, Vector, StickPart, Dpad, AnyOf };
    static constexpr float DefaultPressPoint = 0.5f;

    /// The last step of its path: "up" for "leftStick/up".
    const std::string& Name() const { return name_; }
    /// Below the device: "leftStick/up", "touch3/position".
    const std::string& Path() const { return path_; }
    /// For people: "Up", "Space", "Left Stick".
    const std::string& DisplayName() const { return displayName_; }
    InputDevice& Device() const { return *device_; }
    Kind GetKind() const { return kind_; }
    bool IsScalar() const { return kind_ != Kind::Vector && kind_ != Kind::Dpad; }
    bool HasUsage(std::string_view usage) const;

    Vec2 ReadVector() const;
    float ReadFloat() const { return ReadVector().x; }
    /// The length of a vector, the size of a scalar.
    float Magnitude() const;
    bool IsPressed(float pressPoint = DefaultPressPoint) const { return Magnitude() >= pressPoint; }

private:
    friend class InputDevice;
    friend class InputSystem;
    friend class Detail::LayoutBuilder;
    enum class Part { None, X, Y, Up, Down, Left, Right };

    InputDevice* device_ = nullptr;
    std::string name_;
    std::string path_;
    std::string displayName_;
    Kind kind_ = Kind::Button;
    Part part_ = Part::None;
    std::vector<std::string> usages_;
    /// The controls that this one is read from (a stick part's stick, a dpad's buttons, both shift keys).
    std::vector<int> sources_;
    /// The controls whose value changes with this one's, itself included.
    std::vector<int> affected_;
    Vec2 state_;
    /// Counts presses across all devices, so that a chord can tell which of its keys went down first.
    std::uint64_t pressOrder_ = 0;
};

/// The usage of the virtual devices that touch controls feed (see OnScreenControl.h).
inline constexpr std::string_view OnScreenUsage = "OnScreen";

/// What a host tells about a device when it arrives.
struct DeviceDescription {
    DeviceKind kind = DeviceKind::Gamepad;
    /// A short identifier without blanks, such as "Gamepad"; the product's name is `displayName`.
    std::string name;
    std::string displayName;
    GamepadFamily family = GamepadFamily::Generic;
    /// Such as "OnScreen" for the gamepad that the touch controls feed.
    std::vector<std::string> usages;
};

/// A keyboard, mouse, gamepad or touch screen, from the moment that it is added until it is removed.
class InputDevice : public Object {
public:
    InputDevice(int id, DeviceDescription description);
    InputDevice(const InputDevice&) = delete;

    int Id() const { return id_; }
    DeviceKind Kind() const { return description_.kind; }
    /// What control paths name between angle brackets: "Keyboard", "Mouse", "Gamepad", "Touchscreen".
    const std::string& Layout() const;
    const std::string& Name() const { return description_.name; }
    const std::string& DisplayName() const { return description_.displayName; }
    GamepadFamily Family() const { return description_.family; }
    const std::vector<std::string>& Usages() const { return description_.usages; }
    bool HasUsage(std::string_view usage) const;
    /// "Gamepad#3 (Pad Name)".
    std::string LogName() const override;
    /// False once it has been removed; a removed device is never added again, a replug makes a new one.
    bool IsAdded() const { return added_; }

    const std::vector<InputControl>& Controls() const { return controls_; }
    /// By its path below the device; null when there is none.
    const InputControl* FindControl(std::string_view path) const;
    /// Unscaled time of its last input, or -Infinity.
    float LastInputTime() const { return lastInputTime_; }

    /// Rumble, from 0 to 1 for each motor; only gamepads have them. The values stay until changed or reset.
    void SetMotorSpeeds(float lowFrequency, float highFrequency);
    Vec2 MotorSpeeds() const { return motors_; }
    /// Pausing silences the motors but keeps their speeds for ResumeHaptics; resetting sets them to 0.
    void PauseHaptics();
    void ResumeHaptics();
    void ResetHaptics();

private:
    friend class InputControl;
    friend class InputSystem;

    void ApplyMotors() const;
    int IndexOf(const InputControl& control) const { return static_cast<int>(&control - controls_.data()); }

    int id_;
    DeviceDescription description_;
    std::vector<InputControl> controls_;
    Vec2 motors_;
    float lastInputTime_ = -Infinity;
    bool hapticsPaused_ = false;
    bool added_ = true;
};

} // namespace Velmora
