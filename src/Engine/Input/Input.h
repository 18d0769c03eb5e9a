#pragma once

#include "Engine/Input/InputDevice.h"
#include "Engine/Input/Pointers.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

union SDL_Event;

/// Where device events enter the engine. A host translates its platform's events into these calls (the SDL host
/// through HandleEvent); tests and the playtest driver call them directly. Events wait in order and take effect at
/// the start of the next frame, where the actions they move are delivered, at any time scale.
namespace Velmora::Input {

/// Returns the new device's id. A keyboard, mouse or touch screen is also added by its first event.
int DeviceAdded(DeviceDescription description);
/// Cancels what the device holds; users that had it paired hear DeviceLost.
void DeviceRemoved(int device);

/// A key by its control name: "space", "z", "leftArrow", "enter". Throws ArgumentError for another name.
void Key(std::string_view key, bool down);
/// "buttonSouth", "start", "dpad/up", "leftShoulder", "leftTrigger", "leftStickPress"...
void PadButton(int pad, std::string_view button, bool down);
/// "leftStick/x", "leftStick/y" (up is positive), "rightStick/x", "rightStick/y", "leftTrigger", "rightTrigger".
void PadAxis(int pad, std::string_view axis, float value);
/// A mouse or a finger; see Pointers.h.
void Pointer(const PointerEvent& event);

/// Translates one SDL event; the others are ignored. Gamepads are opened as they arrive.
void HandleEvent(const SDL_Event& event);
/// Where the game's view lies in the window, for pointer positions: window pixels, y down.
void SetViewRect(Rect windowPixels);

/// The name that a key prints in the keyboard's layout, asked by control name ("z" answers "Y" on a German
/// keyboard); an empty answer keeps the key's own name. Only letters, digits and punctuation keys are asked, since
/// the layout moves those alone.
using KeyLabels = std::function<std::string(std::string_view key)>;
/// A host with keyboard layouts hands over its current one as it starts and again whenever it changes; the keyboards'
/// display names follow at once, and InputSystem::keyLabelsChanged tells whoever shows them.
void SetKeyLabels(KeyLabels labels);
/// What a key of the keyboard is called for people ("Z" for "z", "Shift" for "shift"), by its printed name in the
/// layout that the host gave where it has one. Throws ArgumentError for a name that is no control of the keyboard.
std::string KeyDisplayName(std::string_view key);

/// Whether `name` is a key, or a button or trigger of a gamepad, by the names above.
bool IsKeyName(std::string_view name);
bool IsPadButtonName(std::string_view name);

/// The devices that are there now, in order of arrival.
std::vector<InputDevice*> Devices();
InputDevice* FindDevice(int id);
/// The device of this kind that was used last, or null.
InputDevice* Current(DeviceKind kind);
/// The device that was pressed last, or null; see InputSystem::LastUsed.
InputDevice* LastUsed();
/// Whether a touch screen is there: the host found one, or a finger has touched.
bool HasTouchscreen();

} // namespace Velmora::Input
