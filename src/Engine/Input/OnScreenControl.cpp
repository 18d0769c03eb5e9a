/*
 * Feeds a control of a shared virtual device from a component on the screen. Enabling parses the
 * path, finds or adds the device for its layout and remembers the device id and control index;
 * sending then queues values for that pair. An index of -1 means not connected, and Device() then
 * returns null, which turns sends into no-ops.
 */
#include "Engine/Input/OnScreenControl.h"

#include "Engine/Core/Engine.h"
#include "Engine/Core/Errors.h"
#include "Engine/Input/InputSystem.h"

namespace Velmora {
namespace {

/// The virtual devices, one per layout. They stay for the engine's run: removing one whenever the touch controls
/// close would tell users that a device was lost.
struct OnScreenDevices {
    std::vector<std::pair<std::string, int>> byLayout;
};

static EngineLocal<OnScreenDevices> onScreenDevices;

InputDevice& DeviceFor(const Detail::ControlPath& path) {
    // An entry whose device is gone finds nothing, so the search goes on and a new device may be
    // added below.
    for (const auto& [layout, id] : onScreenDevices->byLayout)
        if (Detail::Glob(path.layout, layout))
            if (InputDevice* device = InputSystem::Get().Find(id))
                return *device;
    DeviceDescription description;
    if (Detail::Glob(path.layout, "Gamepad"))
        description.kind = DeviceKind::Gamepad;
    else if (Detail::Glob(path.layout, "Keyboard"))
        description.kind = DeviceKind::Keyboard;
    else
        throw ArgumentError("On-screen controls feed a Gamepad or a Keyboard, not <{}>", path.layout);
    description.name = "OnScreen" + path.layout;
    description.displayName = "On-Screen " + path.layout;
    description.usages = {std::string(OnScreenUsage)};
    const int id = InputSystem::Get().AddDevice(std::move(description));
    onScreenDevices->byLayout.emplace_back(path.layout, id);
    return *InputSystem::Get().Find(id);
}

} // namespace

void OnScreenControl::OnEnable() {
    // The path is read only here, so a path set while enabled takes effect at the next enable.
    const std::string path = ControlPath();
    const Detail::ControlPath parsed = Detail::ControlPath::Parse(path);
    const InputDevice& device = DeviceFor(parsed);
    // Stays -1 if no control matches, so nothing is sent after the throw below. The first match
    // wins.
    control_ = -1;
    for (std::size_t i = 0; i < device.Controls().size() && control_ < 0; ++i)
        if (parsed.MatchesControl(device.Controls()[i]))
            control_ = static_cast<int>(i);
    if (control_ < 0)
        throw ArgumentError("{}: a {} has no control {}", LogName(), device.Layout(), path);
    device_ = device.Id();
}

void OnScreenControl::OnDisable() {
    // Must come before the index is cleared, since Device() returns null from then on and the
    // control would stay held.
    SendDefaultValueToControl();
    control_ = -1;
}

void OnScreenControl::SendValueToControl(Vec2 value) {
    if (const InputDevice* device = Device())
        InputSystem::Get().QueueValue(*device, device->Controls()[control_], value);
}

InputDevice* OnScreenControl::Device() const {
    // IfMade instead of Get, so that disabling without an input system does not create one.
    InputSystem* system = InputSystem::IfMade();
    return system && control_ >= 0 ? system->Find(device_) : nullptr;
}

} // namespace Velmora
