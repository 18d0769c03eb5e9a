/*
 * Ties one input user to the time the component is enabled: enabling creates the user, hands it
 * the actions, listens for its changes and picks a control scheme, and disabling stops the
 * listening and removes the user. Changes arrive through an event shared by the users and leave as
 * the component's own events. `user_` is the state the methods share.
 */
#include "Engine/Input/PlayerInput.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "Engine/Input/InputSystem.h"

namespace Velmora {

VELMORA_TYPE(PlayerInput, MonoBehaviour) {
    type.Field("actions", &PlayerInput::actions);
    type.Field("defaultScheme", &PlayerInput::defaultScheme);
    type.Field("defaultMap", &PlayerInput::defaultMap);
    type.Field("autoSwitch", &PlayerInput::autoSwitch);
    type.Field("controlsChanged", &PlayerInput::controlsChanged);
    type.Field("deviceLost", &PlayerInput::deviceLost);
    type.Field("deviceRegained", &PlayerInput::deviceRegained);
}

std::string PlayerInput::CurrentControlScheme() const {
    return user_ && user_->ActiveControlScheme() ? user_->ActiveControlScheme()->name : std::string();
}

bool PlayerInput::SwitchCurrentControlScheme(std::string_view scheme, InputDevice* preferred) {
    if (!user_)
        throw InvalidOperationError("{} has no user while it is disabled", LogName());
    return user_->ActivateControlScheme(scheme, preferred);
}

void PlayerInput::OnEnable() {
    // Checked before anything is created, so a failed enable leaves neither a user nor a
    // subscription behind.
    if (!actions)
        throw InvalidOperationError("{} has no actions", LogName());
    user_ = &InputUser::Create();
    user_->autoSwitch = autoSwitch;
    user_->AssociateActions(actions);
    // Subscribed before a scheme is activated, with `user_` already set, so that OnUserChanged can
    // recognise changes from the activation below.
    InputUser::Changed().Subscribe(this, &PlayerInput::OnUserChanged);
    if (!defaultScheme.empty()) {
        SwitchCurrentControlScheme(defaultScheme);
    } else {
        // The last used device decides; among unused ones the first to arrive.
        std::vector<InputDevice*> devices = InputSystem::Get().Devices();
        std::stable_sort(devices.begin(), devices.end(), [](const InputDevice* a, const InputDevice* b) {
            return a->LastInputTime() > b->LastInputTime();
        });
        bool found = false;
        // The device order outranks the scheme order. A scheme that accepts the device but fails
        // to activate leaves `found` false, and the search goes on.
        for (std::size_t d = 0; d < devices.size() && !found; ++d)
            for (const ControlScheme& scheme : actions->ControlSchemes())
                if (!found && scheme.Accepts(*devices[d]))
                    found = user_->ActivateControlScheme(scheme.name, devices[d]);
    }
    if (!defaultMap.empty())
        actions->GetMap(defaultMap).Enable();
}

void PlayerInput::OnDisable() {
    InputUser::Changed().Unsubscribe(this, &PlayerInput::OnUserChanged);
    // `user_` is already null while Remove runs.
    if (user_)
        std::exchange(user_, nullptr)->Remove();
}

void PlayerInput::OnUserChanged(InputUser& user, InputUserChange change, InputDevice*) {
    if (&user != user_)
        return;
    if (change == InputUserChange::DeviceLost)
        deviceLost.Invoke();
    else if (change == InputUserChange::DeviceRegained)
        deviceRegained.Invoke();
    else if (change == InputUserChange::ControlsChanged)
        controlsChanged.Invoke();
}

} // namespace Velmora
