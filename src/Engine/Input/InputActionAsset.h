#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Content/Json.h"
#include "Engine/Input/InputAction.h"

#include <optional>

namespace Velmora {

class InputActionAsset;

/// A set of devices that play together, and the binding group whose bindings they use.
struct ControlScheme {
    struct Requirement {
        /// "<Keyboard>", "<Gamepad>".
        std::string devicePath;
        bool isOptional = false;
        /// Satisfied instead by the requirement before it.
        bool isOR = false;
    };

    std::string name;
    std::string bindingGroup;
    std::vector<Requirement> devices;

    /// Picks a device for each requirement from `available`, taking `preferred` first where it fits; none when a
    /// requirement that is not optional cannot be met.
    std::optional<std::vector<InputDevice*>> Match(const std::vector<InputDevice*>& available,
                                                   InputDevice* preferred = nullptr) const;
    bool Accepts(const InputDevice& device) const;
};

/// A named group of actions that is switched on and off together.
class InputActionMap : public Object {
public:
    InputActionMap(InputActionAsset& asset, std::string name);
    InputActionMap(const InputActionMap&) = delete;

    const std::string& Name() const { return name_; }
    const std::string& Id() const { return id_; }
    std::string LogName() const override { return name_; }
    InputActionAsset& Asset() const { return *asset_; }
    /// Its position in the asset.
    int Index() const;
    const std::vector<std::unique_ptr<InputAction>>& Actions() const { return actions_; }
    const std::vector<InputBinding>& Bindings() const { return bindings_; }
    InputAction* FindAction(std::string_view name) const;
    /// Throws MissingKeyError.
    InputAction& GetAction(std::string_view name) const;

    void Enable();
    void Disable();
    /// Whether any of its actions is enabled.
    bool IsEnabled() const;

private:
    friend class InputActionAsset;

    InputActionAsset* asset_;
    std::string name_;
    std::string id_;
    std::vector<std::unique_ptr<InputAction>> actions_;
    std::vector<InputBinding> bindings_;
};

/// The action text: maps of actions with their bindings, and control schemes. In content it is a JSON asset
///
///     { "type": "InputActionAsset", "name": "VelmoraInput", "maps": [...], "controlSchemes": [...] }
///
/// and "input/VelmoraInput#UI/Submit" refers to one of its actions. A copy built with `FromText` is another asset:
/// enabling a map of one leaves the other as it is.
class InputActionAsset : public Asset {
public:
    InputActionAsset();
    ~InputActionAsset() override;

    /// Throws ContentError for a mistake in the text.
    static std::unique_ptr<InputActionAsset> FromText(std::string_view text);
    static std::unique_ptr<InputActionAsset> FromJson(const Json& json);

    const std::vector<std::unique_ptr<InputActionMap>>& Maps() const;
    /// By position; throws OutOfRangeError.
    InputActionMap& Map(int index) const;
    InputActionMap* FindMap(std::string_view name) const;
    /// Throws MissingKeyError.
    InputActionMap& GetMap(std::string_view name) const;
    /// "Map/Action", or an action's name or id searched in every map; null when there is none.
    InputAction* FindAction(std::string_view nameOrPath) const;
    /// Throws MissingKeyError.
    InputAction& GetAction(std::string_view nameOrPath) const;

    /// Every action of every map, in order.
    std::vector<InputAction*> Actions() const;
    bool Contains(const InputAction& action) const { return &action.Map().Asset() == this; }
    /// Every binding of every map, in order.
    std::vector<const InputBinding*> Bindings() const;
    /// The position in Bindings() of the first binding whose fields equal the mask's non-empty ones (name, id, path,
    /// groups, action), with the action that it drives; -1 and null when there is none.
    int FindBinding(const InputBinding& mask, InputAction*& action) const;

    const std::vector<ControlScheme>& ControlSchemes() const;
    /// -1 when there is none.
    int FindControlSchemeIndex(std::string_view name) const;

    void Enable();
    void Disable();
    /// Whether any map is enabled.
    bool IsEnabled() const;

    /// Only bindings of this group are used; none uses them all.
    const std::optional<std::string>& BindingMask() const { return bindingMask_; }
    void SetBindingMask(std::optional<std::string> group);
    /// Only these devices are read; none reads every device.
    const std::optional<std::vector<InputDevice*>>& Devices() const { return devices_; }
    void SetDevices(std::optional<std::vector<InputDevice*>> devices);

    Object* FindPart(std::string_view part) override;
    void OnLoaded() override;
    /// Reports ids given twice, and paths that name no control of a layout that the engine knows.
    void Check(LoadContext& context) const override;

private:
    VELMORA_DESCRIBED;

    void Build() const;
    void BuildMap(const Json& json) const;
    void BuildAction(InputActionMap& map, const Json& json) const;

    Json mapsText_;
    Json schemesText_;
    mutable bool built_ = false;
    mutable std::vector<std::unique_ptr<InputActionMap>> maps_;
    mutable std::vector<ControlScheme> schemes_;
    std::optional<std::string> bindingMask_;
    std::optional<std::vector<InputDevice*>> devices_;
};

} // namespace Velmora
