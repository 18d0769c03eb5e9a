/*
 * Lays out the controls of a device according to its kind and answers reads of them. The
 * constructor has LayoutBuilder fill a flat vector, where controls refer to each other by index,
 * and then derives from these source links the reverse lists of what each change affects. Only
 * plain controls hold a value of their own; stick parts, the d-pad and either-key controls work
 * theirs out from their sources on every read, so nothing has to be kept in step. The rumble
 * methods change the stored speeds or the pause flag and leave it to ApplyMotors to send the
 * result.
 */
#include "Engine/Input/InputDevice.h"

#include "Engine/Input/InputSystem.h"

#include <fmt/core.h>

namespace Velmora {

using Kind = InputControl::Kind;

/// Builds a device's controls from its layout.
class Detail::LayoutBuilder {
public:
    explicit LayoutBuilder(std::vector<InputControl>& controls) : controls_(controls) {}

    // Returns an index because the next Add may reallocate the vector, which would leave a
    // reference or pointer dangling. The name is what follows the last slash, so "leftStick/up" is
    // named "up" and "space" keeps its whole path.
    int Add(std::string path, std::string displayName, Kind kind, std::vector<std::string> usages = {}) {
        InputControl& control = controls_.emplace_back();
        control.path_ = std::move(path);
        const std::size_t slash = control.path_.rfind('/');
        control.name_ = slash == std::string::npos ? control.path_ : control.path_.substr(slash + 1);
        control.displayName_ = std::move(displayName);
        control.kind_ = kind;
        control.usages_ = std::move(usages);
        return static_cast<int>(controls_.size()) - 1;
    }

    // Adds the stick before its six parts, since each part stores the stick's index as its one
    // source.
    void Stick(const std::string& name, const std::string& displayName) {
        const int stick = Add(name, displayName, Kind::Vector);
        Part(stick, name + "/x", displayName + " X", InputControl::Part::X);
        Part(stick, name + "/y", displayName + " Y", InputControl::Part::Y);
        Part(stick, name + "/up", "Up", InputControl::Part::Up);
        Part(stick, name + "/down", "Down", InputControl::Part::Down);
        Part(stick, name + "/left", "Left", InputControl::Part::Left);
        Part(stick, name + "/right", "Right", InputControl::Part::Right);
    }

    // The direction order is a contract with ReadVector, which takes sources 0 to 3 as up, down,
    // left and right. The d-pad is looked up again by index after each Add, as the vector may have
    // moved.
    void Dpad() {
        const int dpad = Add("dpad", "D-Pad", Kind::Dpad);
        for (const char* direction : {"up", "down", "left", "right"}) {
            std::string display = direction;
            display[0] = static_cast<char>(std::toupper(display[0]));
            const int button = Add(std::string("dpad/") + direction, display, Kind::Button);
            controls_[dpad].sources_.push_back(button);
        }
    }

    // Searches only the controls added before this one, so it must be called after its sources. A
    // path that matches none of them is left out without an error.
    void AnyOf(std::string name, std::string displayName, std::initializer_list<std::string_view> sources) {
        const int any = Add(std::move(name), std::move(displayName), Kind::AnyOf);
        for (std::string_view source : sources)
            for (int i = 0; i < any; ++i)
                if (controls_[i].path_ == source)
                    controls_[any].sources_.push_back(i);
    }

private:
    void Part(int stick, std::string path, std::string displayName, InputControl::Part part) {
        const int index = Add(std::move(path), std::move(displayName), Kind::StickPart);
        controls_[index].part_ = part;
        controls_[index].sources_.push_back(stick);
    }

    std::vector<InputControl>& controls_;
};

namespace {

using Detail::LayoutBuilder;

// Key paths are what bindings name, so they differ from the labels where needed: the key shown as
// "7" has the path "digit7", and "a" is shown as "A".
void BuildKeyboard(LayoutBuilder& layout) {
    for (char letter = 'a'; letter <= 'z'; ++letter)
        layout.Add(std::string(1, letter), std::string(1, static_cast<char>(letter - 'a' + 'A')), Kind::Button);
    for (char digit = '0'; digit <= '9'; ++digit)
        layout.Add(std::string("digit") + digit, std::string(1, digit), Kind::Button);
    for (int f = 1; f <= 12; ++f)
        layout.Add(fmt::format("f{}", f), fmt::format("F{}", f), Kind::Button);
    static const std::pair<const char*, const char*> keys[] = {
        {"space", "Space"},
        {"enter", "Enter"},
        {"escape", "Esc"},
        {"tab", "Tab"},
        {"backspace", "Backspace"},
        {"delete", "Delete"},
        {"insert", "Insert"},
        {"home", "Home"},
        {"end", "End"},
        {"pageUp", "Page Up"},
        {"pageDown", "Page Down"},
        {"upArrow", "Up Arrow"},
        {"downArrow", "Down Arrow"},
        {"leftArrow", "Left Arrow"},
        {"rightArrow", "Right Arrow"},
        {"leftShift", "Left Shift"},
        {"rightShift", "Right Shift"},
        {"leftCtrl", "Left Ctrl"},
        {"rightCtrl", "Right Ctrl"},
        {"leftAlt", "Left Alt"},
        {"rightAlt", "Right Alt"},
        {"minus", "-"},
        {"equals", "="},
        {"comma", ","},
        {"period", "."},
        {"slash", "/"},
        {"backslash", "\\"},
        {"semicolon", ";"},
        {"quote", "'"},
        {"backquote", "`"},
        {"leftBracket", "["},
        {"rightBracket", "]"},
    };
    for (const auto& [name, display] : keys)
        layout.Add(name, display, Kind::Button);
    // These come last because AnyOf finds only keys that are already in the layout.
    layout.AnyOf("shift", "Shift", {"leftShift", "rightShift"});
    layout.AnyOf("ctrl", "Ctrl", {"leftCtrl", "rightCtrl"});
    layout.AnyOf("alt", "Alt", {"leftAlt", "rightAlt"});
}

// Positions and paths are the same for every family; just the Submit and Cancel usages trade
// places. With SwappedLetterFaces, buttonEast carries Submit and buttonSouth carries Cancel.
void BuildGamepad(LayoutBuilder& layout, GamepadFamily family) {
    const bool swapped = family == GamepadFamily::SwappedLetterFaces;
    layout.Add("buttonSouth", "Button South", Kind::Button, {swapped ? "Cancel" : "Submit"});
    layout.Add("buttonEast", "Button East", Kind::Button, {swapped ? "Submit" : "Cancel"});
    layout.Add("buttonWest", "Button West", Kind::Button);
    layout.Add("buttonNorth", "Button North", Kind::Button);
    layout.Add("leftShoulder", "Left Shoulder", Kind::Button);
    layout.Add("rightShoulder", "Right Shoulder", Kind::Button);
    layout.Add("leftTrigger", "Left Trigger", Kind::Axis);
    layout.Add("rightTrigger", "Right Trigger", Kind::Axis);
    layout.Add("start", "Start", Kind::Button);
    layout.Add("select", "Select", Kind::Button);
    layout.Add("leftStickPress", "Left Stick Press", Kind::Button);
    layout.Add("rightStickPress", "Right Stick Press", Kind::Button);
    layout.Dpad();
    layout.Stick("leftStick", "Left Stick");
    layout.Stick("rightStick", "Right Stick");
}

void BuildMouse(LayoutBuilder& layout) {
    layout.Add("position", "Position", Kind::Vector);
    layout.Add("scroll", "Scroll", Kind::Vector);
    layout.Add("leftButton", "Left Button", Kind::Button);
    layout.Add("rightButton", "Right Button", Kind::Button);
    layout.Add("middleButton", "Middle Button", Kind::Button);
}

// Each touch takes two neighbouring controls, press at 2 * touch and position at 2 * touch + 1.
// InputSystem::ProcessPointer computes these indices instead of searching by path, so the order
// and the number per touch must not change here alone.
void BuildTouchscreen(LayoutBuilder& layout) {
    for (int touch = 0; touch < InputSystem::TouchCount; ++touch) {
        layout.Add(fmt::format("touch{}/press", touch), fmt::format("Touch {} Press", touch), Kind::Button);
        layout.Add(fmt::format("touch{}/position", touch), fmt::format("Touch {} Position", touch), Kind::Vector);
    }
}

// Indexed by the value of DeviceKind, so the order must match that enum.
const std::string layoutNames[] = {"Keyboard", "Mouse", "Gamepad", "Touchscreen"};

} // namespace

bool InputControl::HasUsage(std::string_view usage) const {
    return std::find(usages_.begin(), usages_.end(), usage) != usages_.end();
}

// Scalars come back in x with y at 0. A source is read through its raw state_, not through
// ReadVector, so a derived control can be built only on controls that store a value themselves.
Vec2 InputControl::ReadVector() const {
    const auto source = [this](std::size_t i) { return device_->controls_[sources_[i]].state_; };
    switch (kind_) {
    case Kind::StickPart:
        switch (part_) {
        case Part::X:
            return {source(0).x, 0};
        case Part::Y:
            return {source(0).y, 0};
        case Part::Up:
            // Half axes never go below 0. A stick at y = -0.6 reads as 0 for up, 0.6 for down and
            // -0.6 for y.
            return {std::max(0.0f, source(0).y), 0};
        case Part::Down:
            return {std::max(0.0f, -source(0).y), 0};
        case Part::Left:
            return {std::max(0.0f, -source(0).x), 0};
        case Part::Right:
            return {std::max(0.0f, source(0).x), 0};
        case Part::None:
            break;
        }
        return {};
    case Kind::Dpad:
        // Opposite directions cancel out: left and right held together give x = 0. Diagonals are
        // not normalized, so up with right gives (1, 1).
        return {source(3).x - source(2).x, source(0).x - source(1).x};
    case Kind::AnyOf: {
        float strongest = 0;
        for (std::size_t i = 0; i < sources_.size(); ++i)
            strongest = std::max(strongest, source(i).x);
        return {strongest, 0};
    }
    default:
        return state_;
    }
}

// The sign of a scalar is dropped, so a stick's x at -0.7 has magnitude 0.7 and counts as pressed
// at the default press point.
float InputControl::Magnitude() const {
    const Vec2 value = ReadVector();
    return IsScalar() ? std::abs(value.x) : glm::length(value);
}

// Fills empty names in order, since the display name may fall back on the name that was itself
// just taken from the layout. Once the constructor is done the vector must not grow: each control
// is known by its index and by pointers into it.
InputDevice::InputDevice(int id, DeviceDescription description) : id_(id), description_(std::move(description)) {
    if (description_.name.empty())
        description_.name = Layout();
    if (description_.displayName.empty())
        description_.displayName = description_.name;
    LayoutBuilder layout(controls_);
    switch (Kind()) {
    case DeviceKind::Keyboard:
        BuildKeyboard(layout);
        break;
    case DeviceKind::Mouse:
        BuildMouse(layout);
        break;
    case DeviceKind::Gamepad:
        BuildGamepad(layout, Family());
        break;
    case DeviceKind::Touchscreen:
        BuildTouchscreen(layout);
        break;
    }
    // Runs after the layout is complete, and puts each control first in its own affected list.
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        InputControl& control = controls_[i];
        control.device_ = this;
        control.affected_.push_back(static_cast<int>(i));
    }
    // Turns the source links round. On a keyboard leftShift ends up affecting itself and "shift";
    // on a gamepad leftStick affects itself and its six parts. ChangeControl passes this list on
    // so that actions bound to a derived control notice the change.
    for (std::size_t i = 0; i < controls_.size(); ++i)
        for (const int source : controls_[i].sources_)
            controls_[source].affected_.push_back(static_cast<int>(i));
}

const std::string& InputDevice::Layout() const {
    return layoutNames[static_cast<int>(Kind())];
}

bool InputDevice::HasUsage(std::string_view usage) const {
    return std::find(Usages().begin(), Usages().end(), usage) != Usages().end();
}

std::string InputDevice::LogName() const {
    return description_.displayName == description_.name
               ? fmt::format("{}#{}", description_.name, id_)
               : fmt::format("{}#{} ({})", description_.name, id_, description_.displayName);
}

// The path must match exactly, including case. The pointer refers into the device's own vector and
// is valid as long as the device exists.
const InputControl* InputDevice::FindControl(std::string_view path) const {
    for (const InputControl& control : controls_)
        if (control.path_ == path)
            return &control;
    return nullptr;
}

// While haptics are paused the new speeds are stored but zeros are sent; they take effect on
// ResumeHaptics.
void InputDevice::SetMotorSpeeds(float lowFrequency, float highFrequency) {
    motors_ = {Clamp01(lowFrequency), Clamp01(highFrequency)};
    ApplyMotors();
}

void InputDevice::PauseHaptics() {
    hapticsPaused_ = true;
    ApplyMotors();
}

void InputDevice::ResumeHaptics() {
    hapticsPaused_ = false;
    ApplyMotors();
}

// Ends a pause as well, so speeds set after a reset are heard at once.
void InputDevice::ResetHaptics() {
    hapticsPaused_ = false;
    motors_ = {};
    ApplyMotors();
}

// Does nothing for other kinds of device, for a gamepad that has been removed, or when no output
// is set. A pause sends zeros without touching motors_, which is what lets ResumeHaptics restore
// them.
void InputDevice::ApplyMotors() const {
    if (Kind() == DeviceKind::Gamepad && added_ && InputSystem::rumbleOutput)
        InputSystem::rumbleOutput(*this, hapticsPaused_ ? Vec2() : motors_);
}

} // namespace Velmora
