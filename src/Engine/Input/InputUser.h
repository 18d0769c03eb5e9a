#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Input/InputActionAsset.h"

namespace Velmora {

enum class InputUserChange {
    Added,
    Removed,
    DevicePaired,
    DeviceUnpaired,
    DeviceLost,
    DeviceRegained,
    ControlSchemeChanged,
    ControlsChanged
};
VELMORA_ENUM(InputUserChange, Added, Removed, DevicePaired, DeviceUnpaired, DeviceLost, DeviceRegained,
             ControlSchemeChanged, ControlsChanged);

/// One player: the devices paired with them and the control scheme that those devices satisfy. A user that has
/// actions restricts them to its devices and to its scheme's bindings. With automatic switching, a press on a device
/// that another scheme takes switches the user to that scheme before the press is delivered.
class InputUser : public Object {
public:
    InputUser(const InputUser&) = delete;
    ~InputUser() override;

    /// Raised for every change of every user, on the main thread; a listener may change users.
    static Event<InputUser&, InputUserChange, InputDevice*>& Changed();
    /// In order of creation.
    static std::vector<InputUser*> All();
    static InputUser& Create();
    /// Unpairs its devices and lets go of its actions; the user is gone after this.
    void Remove();

    /// Counts from 1.
    int Id() const { return id_; }
    std::string LogName() const override;

    const std::vector<InputDevice*>& PairedDevices() const { return paired_; }
    /// Paired devices that were removed; a replugged device of the same layout and name is paired again.
    const std::vector<InputDevice*>& LostDevices() const { return lost_; }
    void UnpairDevice(InputDevice& device);
    void UnpairDevices();

    void AssociateActions(InputActionAsset* actions);
    InputActionAsset* Actions() const { return actions_; }

    const std::optional<ControlScheme>& ActiveControlScheme() const { return scheme_; }
    /// The paired devices that satisfy the scheme's requirements.
    const std::vector<InputDevice*>& ControlSchemeMatch() const { return match_; }
    /// Takes a scheme of its actions and pairs the devices that it needs, `preferred` first. Throws
    /// MissingKeyError for an unknown scheme; returns false, changing nothing, when the devices are not there.
    bool ActivateControlScheme(std::string_view name, InputDevice* preferred = nullptr);

    bool autoSwitch = true;

private:
    friend class InputSystem;
    explicit InputUser(int id);

    void Notify(InputUserChange change, InputDevice* device);
    void ApplyToActions() const;
    void RefreshMatch();

    int id_;
    std::vector<InputDevice*> paired_;
    std::vector<InputDevice*> lost_;
    std::vector<InputDevice*> match_;
    InputActionAsset* actions_ = nullptr;
    std::optional<ControlScheme> scheme_;
};

} // namespace Velmora
