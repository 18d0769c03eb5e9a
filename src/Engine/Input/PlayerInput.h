#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Input/InputUser.h"

namespace Velmora {

/// Gives one player a user of its own while it is enabled: the user takes `actions`, pairs the devices of
/// `defaultScheme` (or of the first scheme whose devices are there, the last used device first) and switches schemes
/// by itself when `autoSwitch` is on.
class PlayerInput : public MonoBehaviour {
public:
    InputActionAsset* actions = nullptr;
    std::string defaultScheme;
    /// A map to enable with the user, by name; empty enables none.
    std::string defaultMap;
    bool autoSwitch = true;

    Event<> controlsChanged;
    Event<> deviceLost;
    Event<> deviceRegained;

    /// Null while disabled.
    InputUser* User() const { return user_; }
    /// Empty without a scheme.
    std::string CurrentControlScheme() const;
    bool SwitchCurrentControlScheme(std::string_view scheme, InputDevice* preferred = nullptr);
    int ExecutionOrder() const override { return EngineOrder; }

private:
    VELMORA_DESCRIBED;

    void OnEnable() override;
    void OnDisable() override;
    void OnUserChanged(InputUser& user, InputUserChange change, InputDevice* device);

    InputUser* user_ = nullptr;
};

} // namespace Velmora
