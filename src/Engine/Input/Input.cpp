/*
 * Implements the free functions of Input and Pointers, which check their arguments and hand the
 * work to InputSystem, along with that system's key labels and template devices. Key, button and
 * axis calls look up a control by name and queue its new value instead of applying it. Names can
 * be checked without a connected device, because the templates hold the controls of each kind.
 * Labels start from the keyboard template, so relabelling a connected keyboard never loses the
 * engine's own names.
 */
#include "Engine/Input/Input.h"

#include "Engine/Core/Errors.h"
#include "Engine/Input/InputSystem.h"

#include <array>

namespace Velmora {
namespace {

// Null is allowed, so a FindControl result can be passed straight in. Axes count as well, which
// lets a trigger be pressed like a button; a stick, being a Vector, does not.
bool IsPressable(const InputControl* control) {
    return control &&
           (control->GetKind() == InputControl::Kind::Button || control->GetKind() == InputControl::Kind::Axis);
}

InputDevice& Gamepad(int pad) {
    InputDevice* device = InputSystem::Get().Find(pad);
    if (!device || device->Kind() != DeviceKind::Gamepad)
        throw ArgumentError("There is no gamepad {}", pad);
    return *device;
}

const InputDevice& KeyboardTemplate() {
    return *InputSystem::Template("Keyboard");
}

// Letters, digits and punctuation are the keys named by one character; the layout moves those, and only those.
bool IsPrintedKey(const InputControl& control) {
    // Ask this of a template's control: on a connected keyboard the display name may already be a
    // longer printed label, and the key would no longer qualify.
    return control.GetKind() == InputControl::Kind::Button && control.DisplayName().size() == 1;
}

/// `own` is the key as the engine names it, in the keyboard template, which no layout touches.
std::string LabelOf(const InputControl& own, const Input::KeyLabels& labels) {
    // `labels` is tested first, since calling an empty std::function throws. An empty answer falls
    // through to the engine's name.
    if (labels && IsPrintedKey(own))
        if (std::string printed = labels(own.Path()); !printed.empty())
            return printed;
    return own.DisplayName();
}

} // namespace

void InputSystem::SetKeyLabels(Input::KeyLabels labels) {
    // Stored before the loop because LabelKeys reads keyLabels_; listeners are called last, when
    // all keyboards carry their new names.
    keyLabels_ = std::move(labels);
    for (const auto& device : devices_)
        LabelKeys(*device);
    keyLabelsChanged.Invoke();
}

void InputSystem::LabelKeys(InputDevice& keyboard) const {
    if (keyboard.Kind() != DeviceKind::Keyboard)
        return;
    const std::vector<InputControl>& own = KeyboardTemplate().Controls();
    // Keys are paired by index, so a keyboard must hold its controls in the same order as the
    // template.
    for (std::size_t i = 0; i < own.size(); ++i)
        keyboard.controls_[i].displayName_ = LabelOf(own[i], keyLabels_);
}

// `layout` is a pattern and the first template that fits wins, so "*" gives the keyboard. Null
// means that none of the four fits.
const InputDevice* InputSystem::Template(std::string_view layout) {
    // Made for the process and never freed, since objects outlive no process.
    static const std::array<const InputDevice*, 4> templates = {
        new InputDevice(0, {.kind = DeviceKind::Keyboard}), new InputDevice(0, {.kind = DeviceKind::Mouse}),
        new InputDevice(0, {.kind = DeviceKind::Gamepad}), new InputDevice(0, {.kind = DeviceKind::Touchscreen})};
    for (const InputDevice* device : templates)
        if (Detail::Glob(layout, device->Layout()))
            return device;
    return nullptr;
}

namespace Input {

int DeviceAdded(DeviceDescription description) {
    return InputSystem::Get().AddDevice(std::move(description));
}

void DeviceRemoved(int device) {
    InputSystem::Get().QueueRemoval(device);
}

void SetKeyLabels(KeyLabels labels) {
    InputSystem::Get().SetKeyLabels(std::move(labels));
}

std::string KeyDisplayName(std::string_view key) {
    const InputControl* own = KeyboardTemplate().FindControl(key);
    if (!own)
        throw ArgumentError("\"{}\" is no key", key);
    // Asking for a name does not create the system. Without one, the empty KeyLabels leads LabelOf
    // to the engine's own name.
    const InputSystem* system = InputSystem::IfMade();
    return LabelOf(*own, system ? system->KeyLabels() : KeyLabels{});
}

void Key(std::string_view key, bool down) {
    // Checked against the template before Get and Ensure, so a wrong name throws before either is
    // called. The lookup below is then used without a null test.
    if (!IsKeyName(key))
        throw ArgumentError("\"{}\" is no key", key);
    InputSystem& system = InputSystem::Get();
    const InputDevice& keyboard = system.Ensure(DeviceKind::Keyboard);
    system.QueueValue(keyboard, *keyboard.FindControl(key), {down ? 1.0f : 0.0f, 0});
}

void PadButton(int pad, std::string_view button, bool down) {
    const InputDevice& device = Gamepad(pad);
    const InputControl* control = device.FindControl(button);
    if (!IsPressable(control))
        throw ArgumentError("\"{}\" is no gamepad button", button);
    InputSystem::Get().QueueValue(device, *control, {down ? 1.0f : 0.0f, 0});
}

void PadAxis(int pad, std::string_view axis, float value) {
    const InputDevice& device = Gamepad(pad);
    const InputControl* control = device.FindControl(axis);
    // A trigger is an Axis itself and is queued whole. A name such as "leftStick/x" goes on below,
    // where cutting two characters leaves "leftStick", which must be a Vector.
    if (control && control->GetKind() == InputControl::Kind::Axis) {
        InputSystem::Get().QueueValue(device, *control, {value, 0});
        return;
    }
    const bool stickAxis = axis.ends_with("/x") || axis.ends_with("/y");
    const InputControl* stick = stickAxis ? device.FindControl(axis.substr(0, axis.size() - 2)) : nullptr;
    if (!stick || stick->GetKind() != InputControl::Kind::Vector)
        throw ArgumentError("\"{}\" is no gamepad axis", axis);
    // Passes one component only, 0 for x and 1 for y, as the caller gives no value for the other.
    InputSystem::Get().QueueStickAxis(device, *stick, axis.back() == 'x' ? 0 : 1, value);
}

void Pointer(const PointerEvent& event) {
    InputSystem::Get().QueuePointer(event);
}

void SetViewRect(Rect windowPixels) {
    // Written as a negated test so that NaN sizes are refused too; they would slip through `<= 0`.
    if (!(windowPixels.Width() > 0 && windowPixels.Height() > 0))
        throw ArgumentError("The view needs a size");
    InputSystem::Get().viewRect = windowPixels;
}

bool IsKeyName(std::string_view name) {
    return IsPressable(InputSystem::Template("Keyboard")->FindControl(name));
}

bool IsPadButtonName(std::string_view name) {
    return IsPressable(InputSystem::Template("Gamepad")->FindControl(name));
}

std::vector<InputDevice*> Devices() {
    return InputSystem::Get().Devices();
}

InputDevice* FindDevice(int id) {
    return InputSystem::Get().Find(id);
}

InputDevice* Current(DeviceKind kind) {
    return InputSystem::Get().Current(kind);
}

InputDevice* LastUsed() {
    return InputSystem::Get().LastUsed();
}

bool HasTouchscreen() {
    return Current(DeviceKind::Touchscreen) != nullptr;
}

} // namespace Input

namespace Pointers {

std::span<const PointerEvent> ThisFrame() {
    return InputSystem::Get().PointerFrame();
}

std::span<const State> All() {
    return InputSystem::Get().PointerStates();
}

const State* Find(int pointer) {
    // The result points into the system's list of states, so it lasts no longer than that list
    // stays unchanged.
    for (const State& state : All())
        if (state.id == pointer)
            return &state;
    return nullptr;
}

void Capture(int pointer, Owner owner) {
    InputSystem::Get().Capture(pointer, owner.Identity());
}

void Release(int pointer) {
    // Releasing is a capture by nobody: the empty identity replaces the captor.
    InputSystem::Get().Capture(pointer, {});
}

Object* Captor(int pointer) {
    return InputSystem::Get().Captor(pointer).Get();
}

} // namespace Pointers
} // namespace Velmora
