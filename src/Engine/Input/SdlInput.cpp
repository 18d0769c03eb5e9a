// Turns SDL's events into the engine's device events.

#include "Engine/Core/Engine.h"
#include "Engine/Input/InputSystem.h"

#include <SDL.h>

namespace Velmora {
namespace {

// SDL's axes run from -32768 to 32767, so the lowest value divides to just under -1 and
// HandleEvent has to clamp it.
constexpr float AxisRange = 32767.0f;
/// SDL stops a rumble after its duration, so each change of speed asks for the longest one.
constexpr Uint32 RumbleMilliseconds = 0xFFFF;
// SDL takes motor strengths as 16-bit numbers, so speeds are expected from 0 to 1: 0.5 becomes
// 32767 after the cast drops the fraction.
constexpr float MotorRange = 65535.0f;

// Joins the names one pad goes by: SDL's instance id, which button, axis and removal events carry,
// the engine's device id, which rumble requests carry, and the handle that has to be closed.
struct OpenPad {
    SDL_JoystickID instance;
    int device;
    SDL_GameController* controller;
};

/// The gamepads that this run has opened.
struct SdlPads {
    std::vector<OpenPad> pads;

    // SDL counts how often a controller is opened, so each handle kept here is owed one close.
    ~SdlPads() {
        for (const OpenPad& pad : pads)
            SDL_GameControllerClose(pad.controller);
    }
    // The result points into the vector, so it holds only until a pad is added or erased.
    OpenPad* ByInstance(SDL_JoystickID instance) {
        for (OpenPad& pad : pads)
            if (pad.instance == instance)
                return &pad;
        // Null means that the pad was not opened here; the button and axis events of such a pad
        // are dropped.
        return nullptr;
    }
};

static EngineLocal<SdlPads> sdlPads;

// Names a key by its place on the keyboard, not by what the layout prints on it, so bindings stay
// put when the layout changes. Keys without a name give an empty view, which HandleEvent takes as
// a sign to ignore them. The views refer to string literals and stay valid.
std::string_view KeyName(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
        static const char* const letters[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
                                              "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"};
        return letters[code - SDL_SCANCODE_A];
    }
    // SDL numbers this row as it lies on the keyboard, 1 to 9 and then 0, so "digit0" is the last
    // entry, at offset 9.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_0) {
        static const char* const digits[] = {"digit1", "digit2", "digit3", "digit4", "digit5",
                                             "digit6", "digit7", "digit8", "digit9", "digit0"};
        return digits[code - SDL_SCANCODE_1];
    }
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) {
        static const char* const keys[] = {"f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12"};
        return keys[code - SDL_SCANCODE_F1];
    }
    switch (code) {
    // Both enter keys share one name, so a binding can't tell them apart.
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
        return "enter";
    case SDL_SCANCODE_ESCAPE:
        return "escape";
    case SDL_SCANCODE_BACKSPACE:
        return "backspace";
    case SDL_SCANCODE_TAB:
        return "tab";
    case SDL_SCANCODE_SPACE:
        return "space";
    case SDL_SCANCODE_MINUS:
        return "minus";
    case SDL_SCANCODE_EQUALS:
        return "equals";
    case SDL_SCANCODE_LEFTBRACKET:
        return "leftBracket";
    case SDL_SCANCODE_RIGHTBRACKET:
        return "rightBracket";
    case SDL_SCANCODE_BACKSLASH:
        return "backslash";
    case SDL_SCANCODE_SEMICOLON:
        return "semicolon";
    case SDL_SCANCODE_APOSTROPHE:
        return "quote";
    case SDL_SCANCODE_GRAVE:
        return "backquote";
    case SDL_SCANCODE_COMMA:
        return "comma";
    case SDL_SCANCODE_PERIOD:
        return "period";
    case SDL_SCANCODE_SLASH:
        return "slash";
    case SDL_SCANCODE_INSERT:
        return "insert";
    case SDL_SCANCODE_HOME:
        return "home";
    case SDL_SCANCODE_PAGEUP:
        return "pageUp";
    case SDL_SCANCODE_DELETE:
        return "delete";
    case SDL_SCANCODE_END:
        return "end";
    case SDL_SCANCODE_PAGEDOWN:
        return "pageDown";
    case SDL_SCANCODE_RIGHT:
        return "rightArrow";
    case SDL_SCANCODE_LEFT:
        return "leftArrow";
    case SDL_SCANCODE_DOWN:
        return "downArrow";
    case SDL_SCANCODE_UP:
        return "upArrow";
    case SDL_SCANCODE_LCTRL:
        return "leftCtrl";
    case SDL_SCANCODE_RCTRL:
        return "rightCtrl";
    case SDL_SCANCODE_LSHIFT:
        return "leftShift";
    case SDL_SCANCODE_RSHIFT:
        return "rightShift";
    case SDL_SCANCODE_LALT:
        return "leftAlt";
    case SDL_SCANCODE_RALT:
        return "rightAlt";
    default:
        return {};
    }
}

// The printed keys lie together in SDL's numbering, from A to the slash.
std::string PrintedName(std::string_view key) {
    // Runs KeyName backwards by trying each scancode, then asks SDL what the current layout puts
    // there. On a French AZERTY layout "a" finds the scancode of A, whose key prints "Q". The text
    // is copied into the returned string at once, since SDL may reuse its buffer.
    for (int code = SDL_SCANCODE_A; code <= SDL_SCANCODE_SLASH; ++code)
        if (const auto scancode = static_cast<SDL_Scancode>(code); KeyName(scancode) == key)
            return SDL_GetKeyName(SDL_GetKeyFromScancode(scancode));
    // Keys numbered after the slash, such as "f1" or the arrows, end here with an empty label.
    return {};
}

// Only a video subsystem knows the keyboard's layout; without one, keys keep their own names.
void FollowKeyboardLayout() {
    if (SDL_WasInit(SDL_INIT_VIDEO))
        Input::SetKeyLabels(PrintedName);
}

// The direction buttons get paths below "dpad/", while the others have plain names. A button that
// isn't listed gives an empty view, and HandleEvent then sends nothing.
std::string_view ButtonName(Uint8 button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
        return "buttonSouth";
    case SDL_CONTROLLER_BUTTON_B:
        return "buttonEast";
    case SDL_CONTROLLER_BUTTON_X:
        return "buttonWest";
    case SDL_CONTROLLER_BUTTON_Y:
        return "buttonNorth";
    case SDL_CONTROLLER_BUTTON_BACK:
        return "select";
    case SDL_CONTROLLER_BUTTON_START:
        return "start";
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
        return "leftStickPress";
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
        return "rightStickPress";
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
        return "leftShoulder";
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
        return "rightShoulder";
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return "dpad/up";
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return "dpad/down";
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return "dpad/left";
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return "dpad/right";
    default:
        return {};
    }
}

// Sorts pads by the labels on their face buttons. A type that SDL can't tell, or that isn't
// listed, counts as Generic.
GamepadFamily FamilyOf(SDL_GameController* controller) {
    switch (SDL_GameControllerGetType(controller)) {
    case SDL_CONTROLLER_TYPE_XBOX360:
    case SDL_CONTROLLER_TYPE_XBOXONE:
        return GamepadFamily::LetterFaces;
    case SDL_CONTROLLER_TYPE_PS3:
    case SDL_CONTROLLER_TYPE_PS4:
    case SDL_CONTROLLER_TYPE_PS5:
        return GamepadFamily::ShapeFaces;
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_LEFT:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_RIGHT:
    case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR:
        return GamepadFamily::SwappedLetterFaces;
    default:
        return GamepadFamily::Generic;
    }
}

// Installed as the input system's rumble output by OpenGamepad. It looks the pad up by the
// engine's device id and does nothing when no open pad has it. SDL drives the low-frequency motor
// with the first strength, here x, and the high-frequency one with the second, y.
void Rumble(const InputDevice& device, Vec2 speeds) {
    // The output is a static hook, whereas the pads belong to the engine, so a call without an
    // engine must not touch them.
    if (!Engine::Exists())
        return;
    for (const OpenPad& pad : sdlPads->pads)
        if (pad.device == device.Id())
            SDL_GameControllerRumble(pad.controller, static_cast<Uint16>(speeds.x * MotorRange),
                                     static_cast<Uint16>(speeds.y * MotorRange), RumbleMilliseconds);
}

// `index` is SDL's position in the list of present devices, which shifts as pads come and go. It
// serves only to open the pad; the instance id, which stays the same while the pad is connected,
// is what gets stored. The added event carries such an index, the removed event an instance id.
void OpenGamepad(int index) {
    SDL_GameController* controller = SDL_GameControllerOpen(index);
    if (!controller)
        return;
    const SDL_JoystickID instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    // A pad can come up twice, once in the scan by AddPresentDevices and once in SDL's own added
    // event. Closing here gives back just the extra open; the first handle stays usable and the
    // engine sees one device.
    if (sdlPads->ByInstance(instance)) {
        SDL_GameControllerClose(controller);
        return;
    }
    // SDL may have no name for the pad and then returns null.
    const char* product = SDL_GameControllerName(controller);
    DeviceDescription description{
        .kind = DeviceKind::Gamepad, .displayName = product ? product : "Gamepad", .family = FamilyOf(controller)};
    // The assignment copies the display name and the erase works on that copy: "Wireless
    // Controller" gives the name "WirelessController", while the display name keeps its space.
    std::erase(description.name = description.displayName, ' ');
    InputSystem::rumbleOutput = Rumble;
    sdlPads->pads.push_back({instance, Input::DeviceAdded(std::move(description)), controller});
}

// Takes the instance id, unlike OpenGamepad. A pad that was never opened here is ignored.
void CloseGamepad(SDL_JoystickID instance) {
    std::vector<OpenPad>& pads = sdlPads->pads;
    const auto pad = std::find_if(pads.begin(), pads.end(), [&](const OpenPad& p) { return p.instance == instance; });
    if (pad == pads.end())
        return;
    // The entry is erased last because `pad` refers to it in both calls before.
    Input::DeviceRemoved(pad->device);
    SDL_GameControllerClose(pad->controller);
    pads.erase(pad);
}

// Maps a window point, with y down from the top, to the game's view, with y up from the bottom.
// With a view rectangle of 1280 x 720 whose min is (0, 60), the point (640, 240) gives x = 640 /
// 1280 * 640 = 320 and y = 360 - 180 / 720 * 360 = 270. Nothing is clamped: a point in the bars
// lands outside 640 x 360, here y = 30 gives 375.
Vec2 FromWindow(float x, float y) {
    const Rect& view = InputSystem::Get().viewRect;
    return {(x - view.min.x) / view.Width() * ViewSize.x, ViewSize.y - (y - view.min.y) / view.Height() * ViewSize.y};
}

// A finger is given as a share of its window; without one, the window is taken to be the view with even bars.
void HandleFinger(const SDL_TouchFingerEvent& finger, PointerPhase phase) {
    const Rect& view = InputSystem::Get().viewRect;
    // With even bars the far bar is as wide as the near one, so the window's size is max plus min:
    // a view from x = 160 to x = 1120 means a window 1280 wide.
    Vec2 window = view.max + view.min;
    if (SDL_Window* handle = SDL_GetWindowFromID(finger.windowID)) {
        int width = 0, height = 0;
        SDL_GetWindowSize(handle, &width, &height);
        window = {static_cast<float>(width), static_cast<float>(height)};
    }
    Input::Pointer({.device = DeviceKind::Touchscreen,
                    .finger = finger.fingerId,
                    .phase = phase,
                    .position = FromWindow(finger.x * window.x, finger.y * window.y)});
}

// SDL counts left, middle, right from 1, while PointerEvent wants left 0, right 1, middle 2. Any
// other button gives -1, and HandleEvent drops it.
int MouseButton(Uint8 button) {
    return button == SDL_BUTTON_LEFT ? 0 : button == SDL_BUTTON_RIGHT ? 1 : button == SDL_BUTTON_MIDDLE ? 2 : -1;
}

// SDL announces a pad once per process, so each run opens those that are already there. A touch screen is added
// as soon as the platform reports one, so that touch controls can show before the first touch. The keyboards take
// the platform's current layout names here, and again on every change of layout.
void AddPresentDevices() {
    FollowKeyboardLayout();
    // Each scan depends on its SDL subsystem, so a run without video or controllers skips that
    // part.
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER))
        for (int index = 0; index < SDL_NumJoysticks(); ++index)
            if (SDL_IsGameController(index))
                OpenGamepad(index);
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetNumTouchDevices() > 0)
        InputSystem::Get().Ensure(DeviceKind::Touchscreen);
}

// Installs the scan during static initialisation. The comma expression makes the assignment part
// of a constant's initialiser, since a bare statement can't stand at namespace scope.
[[maybe_unused]] const bool scanning = (InputSystem::scanDevices = AddPresentDevices, true);

} // namespace

// Takes one SDL event and passes it on as key, pad or pointer input. Key and button names and the
// pad's device id are looked up first, and an event that finds none is dropped, as are event types
// not listed.
void Input::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // SDL repeats the key-down event while a key is held; only the real press and release
        // count.
        if (!event.key.repeat)
            if (const std::string_view name = KeyName(event.key.keysym.scancode); !name.empty())
                Key(name, event.type == SDL_KEYDOWN);
        break;
    case SDL_KEYMAPCHANGED:
        FollowKeyboardLayout();
        break;
    case SDL_CONTROLLERDEVICEADDED:
        OpenGamepad(event.cdevice.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        CloseGamepad(event.cdevice.which);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (const OpenPad* pad = sdlPads->ByInstance(event.cbutton.which))
            if (const std::string_view name = ButtonName(event.cbutton.button); !name.empty())
                PadButton(pad->device, name, event.type == SDL_CONTROLLERBUTTONDOWN);
        break;
    case SDL_CONTROLLERAXISMOTION:
        if (const OpenPad* pad = sdlPads->ByInstance(event.caxis.which)) {
            // Without the clamp a stick pushed fully to one side would give -32768 / 32767,
            // slightly below -1.
            const float value = std::clamp(static_cast<float>(event.caxis.value) / AxisRange, -1.0f, 1.0f);
            switch (event.caxis.axis) {
            case SDL_CONTROLLER_AXIS_LEFTX:
                PadAxis(pad->device, "leftStick/x", value);
                break;
            case SDL_CONTROLLER_AXIS_LEFTY:
                // SDL's stick y grows downwards. The sign is turned so that pushing a stick up
                // gives a positive value, in line with the view's y.
                PadAxis(pad->device, "leftStick/y", -value);
                break;
            case SDL_CONTROLLER_AXIS_RIGHTX:
                PadAxis(pad->device, "rightStick/x", value);
                break;
            case SDL_CONTROLLER_AXIS_RIGHTY:
                PadAxis(pad->device, "rightStick/y", -value);
                break;
            case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
                // SDL reports triggers from 0 to 32767, so the value runs from 0 to 1 and needs no
                // change of sign.
                PadAxis(pad->device, "leftTrigger", value);
                break;
            case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
                PadAxis(pad->device, "rightTrigger", value);
                break;
            default:
                break;
            }
        }
        break;
    case SDL_MOUSEMOTION:
        // SDL also makes mouse events out of touches. Those are skipped here and below, because
        // the finger events already deliver the touch and it would otherwise count twice.
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            Pointer({.device = DeviceKind::Mouse,
                     .phase = PointerPhase::Move,
                     .position = FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y))});
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID && MouseButton(event.button.button) >= 0)
            Pointer({.device = DeviceKind::Mouse,
                     .phase = event.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up,
                     .position = FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y)),
                     .button = MouseButton(event.button.button)});
        break;
    case SDL_MOUSEWHEEL:
        if (event.wheel.which != SDL_TOUCH_MOUSEID) {
            int x = 0, y = 0;
            // The pointer event needs a position, so the wheel's turn is sent with the mouse's
            // current one, as a Move that carries scroll.
            SDL_GetMouseState(&x, &y);
            Pointer({.device = DeviceKind::Mouse,
                     .phase = PointerPhase::Move,
                     .position = FromWindow(static_cast<float>(x), static_cast<float>(y)),
                     .scroll = {event.wheel.preciseX, event.wheel.preciseY}});
        }
        break;
    case SDL_FINGERDOWN:
        HandleFinger(event.tfinger, PointerPhase::Down);
        break;
    case SDL_FINGERMOTION:
        HandleFinger(event.tfinger, PointerPhase::Move);
        break;
    case SDL_FINGERUP:
        HandleFinger(event.tfinger, PointerPhase::Up);
        break;
    default:
        break;
    }
}

} // namespace Velmora
