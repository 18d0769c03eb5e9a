/*
 * Keeps a player's paired devices, the matched part of them, the active control scheme and the
 * associated actions in step. A change first updates the lists, then pushes the devices and
 * binding group to the actions through ApplyToActions, and only then notifies, so listeners read
 * finished state. The event and the list of users live in InputSystem, which the static methods
 * forward to.
 */
#include "Engine/Input/InputUser.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Input/InputSystem.h"

namespace Velmora {
namespace {

bool Contains(const std::vector<InputDevice*>& devices, const InputDevice* device) {
    return std::find(devices.begin(), devices.end(), device) != devices.end();
}

} // namespace

InputUser::InputUser(int id) : id_(id) {}

InputUser::~InputUser() = default;

Event<InputUser&, InputUserChange, InputDevice*>& InputUser::Changed() {
    return InputSystem::Get().userChanged;
}

std::vector<InputUser*> InputUser::All() {
    return InputSystem::Get().Users();
}

InputUser& InputUser::Create() {
    return InputSystem::Get().CreateUser();
}

void InputUser::Remove() {
    // Unpairing goes first, while the scheme and actions are still set, so listeners told of each
    // lost pairing can still read both.
    UnpairDevices();
    AssociateActions(nullptr);
    scheme_.reset();
    InputSystem::Get().RemoveUser(*this);
}

std::string InputUser::LogName() const {
    return fmt::format("User #{}", id_);
}

void InputUser::UnpairDevice(InputDevice& device) {
    if (!Contains(paired_, &device))
        return;
    // The scheme stays active even if the remaining devices no longer satisfy it; only the match
    // shrinks.
    std::erase(paired_, &device);
    RefreshMatch();
    ApplyToActions();
    Notify(InputUserChange::DeviceUnpaired, &device);
}

void InputUser::UnpairDevices() {
    // Walks a copy because UnpairDevice erases from paired_. If a listener unpairs a later device
    // meanwhile, the check in UnpairDevice skips it.
    for (InputDevice* device : std::vector<InputDevice*>(paired_))
        UnpairDevice(*device);
}

void InputUser::AssociateActions(InputActionAsset* actions) {
    // The asset being let go loses its device and scheme restrictions. Passing the same asset
    // again skips this and just reapplies them.
    if (actions_ && actions_ != actions) {
        actions_->SetDevices(std::nullopt);
        actions_->SetBindingMask(std::nullopt);
    }
    actions_ = actions;
    ApplyToActions();
}

bool InputUser::ActivateControlScheme(std::string_view name, InputDevice* preferred) {
    if (!actions_)
        throw InvalidOperationError("{} has no actions whose control schemes it could take", LogName());
    const int index = actions_->FindControlSchemeIndex(name);
    if (index < 0)
        throw MissingKeyError("There is no control scheme \"{}\"", name);
    const ControlScheme scheme = actions_->ControlSchemes()[index];
    const std::optional<std::vector<InputDevice*>> match = scheme.Match(InputSystem::Get().Devices(), preferred);
    if (!match)
        return false;

    // The state is whole before anyone hears of it.
    std::vector<std::pair<InputUserChange, InputDevice*>> notices;
    // The differences must be taken before paired_ is overwritten. Going from keyboard and mouse
    // to a gamepad gives two DeviceUnpaired, one DevicePaired, then ControlSchemeChanged and
    // ControlsChanged.
    for (InputDevice* device : paired_)
        if (!Contains(*match, device))
            notices.emplace_back(InputUserChange::DeviceUnpaired, device);
    for (InputDevice* device : *match)
        if (!Contains(paired_, device))
            notices.emplace_back(InputUserChange::DevicePaired, device);
    const bool devicesChanged = !notices.empty();
    const bool schemeChanged = !scheme_ || scheme_->name != scheme.name;
    paired_ = *match;
    match_ = *match;
    scheme_ = scheme;
    ApplyToActions();
    if (schemeChanged)
        notices.emplace_back(InputUserChange::ControlSchemeChanged, preferred);
    if (schemeChanged || devicesChanged)
        notices.emplace_back(InputUserChange::ControlsChanged, preferred);
    for (const auto& [change, device] : notices)
        Notify(change, device);
    return true;
}

void InputUser::Notify(InputUserChange change, InputDevice* device) {
    InvokeGuarded(Changed(), *this, change, device);
}

void InputUser::ApplyToActions() const {
    if (!actions_)
        return;
    // With nothing paired this passes an empty list, which is not the nullopt that
    // AssociateActions uses to lift the restriction.
    actions_->SetDevices(paired_);
    actions_->SetBindingMask(scheme_ ? std::optional<std::string>(scheme_->bindingGroup) : std::nullopt);
}

void InputUser::RefreshMatch() {
    match_.clear();
    if (scheme_)
        for (InputDevice* device : paired_)
            if (scheme_->Accepts(*device))
                match_.push_back(device);
}

} // namespace Velmora
