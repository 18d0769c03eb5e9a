/*
 * Builds maps, actions, bindings and control schemes from JSON and answers lookups on them. The
 * JSON is kept as it came, and Build turns it into objects once, called on loading or by the first
 * accessor that needs them. Each binding is held twice: in the map's list, in text order, and as a
 * copy in the action that owns it. A built asset registers with InputSystem if an engine exists
 * and unregisters when destroyed. Changing the binding mask or the devices afterwards makes the
 * system invalidate its bindings.
 */
#include "Engine/Input/InputActionAsset.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Engine.h"
#include "Engine/Core/Errors.h"
#include "Engine/Input/InputSystem.h"

namespace Velmora {

VELMORA_TYPE(InputActionAsset, Asset) {
    // The fields are the raw JSON only; the objects that callers see come from Build.
    type.Field("maps", &InputActionAsset::mapsText_);
    type.Field("controlSchemes", &InputActionAsset::schemesText_);
}

namespace {

// A missing key and an explicit null both read as "", while a value of another type throws instead
// of being converted.
std::string TextOf(const Json& json, std::string_view key) {
    const Json* member = json.Find(key);
    if (!member || member->IsNull())
        return {};
    if (!member->IsString())
        throw ContentError("\"{}\" must be a string", key);
    return member->AsString();
}

bool FlagOf(const Json& json, std::string_view key) {
    const Json* member = json.Find(key);
    return member && !member->IsNull() && member->AsBool();
}

std::string RequiredName(const Json& json, std::string_view what) {
    std::string name = TextOf(json, "name");
    if (name.empty())
        throw ContentError("A {} needs a \"name\"", what);
    return name;
}

const Json::Array& ListOf(const Json& json, std::string_view key) {
    // Static, so that a reference can be returned when the key is missing. Otherwise the result
    // points into `json` and lives as long as that does.
    static const Json::Array none;
    const Json* member = json.Find(key);
    if (!member || member->IsNull())
        return none;
    if (!member->IsArray())
        throw ContentError("\"{}\" must be a list", key);
    return member->AsArray();
}

ActionType ReadActionType(const std::string& name) {
    // An action without a "type" arrives here with an empty name and becomes a Button.
    if (name == "Button" || name.empty())
        return ActionType::Button;
    if (name == "Value")
        return ActionType::Value;
    if (name == "PassThrough")
        return ActionType::PassThrough;
    throw ContentError("There is no action type \"{}\" (there are Button, Value and PassThrough)", name);
}

InputBinding ReadBinding(const Json& json) {
    InputBinding binding;
    binding.name = TextOf(json, "name");
    binding.id = TextOf(json, "id");
    binding.path = TextOf(json, "path");
    binding.interactions = TextOf(json, "interactions");
    binding.processors = TextOf(json, "processors");
    binding.groups = TextOf(json, "groups");
    binding.action = TextOf(json, "action");
    binding.isComposite = FlagOf(json, "isComposite");
    binding.isPartOfComposite = FlagOf(json, "isPartOfComposite");
    return binding;
}

ControlScheme ReadScheme(const Json& json) {
    ControlScheme scheme;
    scheme.name = RequiredName(json, "control scheme");
    scheme.bindingGroup = TextOf(json, "bindingGroup");
    // A scheme that names no group uses its own name as the group.
    if (scheme.bindingGroup.empty())
        scheme.bindingGroup = scheme.name;
    for (const Json& device : ListOf(json, "devices")) {
        ControlScheme::Requirement& requirement = scheme.devices.emplace_back();
        requirement.devicePath = TextOf(device, "devicePath");
        requirement.isOptional = FlagOf(device, "isOptional");
        requirement.isOR = FlagOf(device, "isOR");
        // The result is dropped on purpose: parsing here makes a bad path fail while the asset is
        // built, not later in Match or Accepts, which parse the text again.
        Detail::ControlPath::Parse(requirement.devicePath);
    }
    return scheme;
}

} // namespace

// Picks at most one device for each group of alternatives, in the order of the groups. Null means
// that a required group found none; an empty list is a success, as for a scheme without
// requirements.
std::optional<std::vector<InputDevice*>> ControlScheme::Match(const std::vector<InputDevice*>& available,
                                                              InputDevice* preferred) const {
    std::vector<InputDevice*> chosen;
    // A device already chosen does not fit again, so two gamepad requirements need two gamepads.
    // Null is let through to here because `preferred` may be null.
    const auto fits = [&](const Detail::ControlPath& path, InputDevice* device) {
        return device && device->IsAdded() && path.MatchesDevice(*device) &&
               std::find(chosen.begin(), chosen.end(), device) == chosen.end();
    };
    // A requirement and those after it that are marked isOR are alternatives: one of them is enough.
    for (std::size_t first = 0; first < devices.size();) {
        // With Keyboard, Gamepad (isOR) and Mouse, the first round covers 0 to 2 and is met by a
        // keyboard or a gamepad; the second covers the mouse alone.
        std::size_t end = first + 1;
        while (end < devices.size() && devices[end].isOR)
            ++end;
        bool met = false;
        // Stops at the first alternative that finds a device. An earlier alternative therefore
        // beats a later one, even when only the later one fits `preferred`.
        for (std::size_t i = first; i < end && !met; ++i) {
            const Detail::ControlPath path = Detail::ControlPath::Parse(devices[i].devicePath);
            // `preferred` goes before the list and need not be in it.
            InputDevice* device = fits(path, preferred) ? preferred : nullptr;
            for (std::size_t d = 0; d < available.size() && !device; ++d)
                device = fits(path, available[d]) ? available[d] : nullptr;
            if (device) {
                chosen.push_back(device);
                met = true;
            }
        }
        // The first requirement's isOptional speaks for its whole group; the flags of its
        // alternatives are not read.
        if (!met && !devices[first].isOptional)
            return std::nullopt;
        first = end;
    }
    return chosen;
}

bool ControlScheme::Accepts(const InputDevice& device) const {
    // One fitting requirement is enough, optional or not. This tells whether the device has a
    // place in the scheme, not whether the scheme is complete; Match tells that.
    return std::any_of(devices.begin(), devices.end(), [&](const Requirement& requirement) {
        return Detail::ControlPath::Parse(requirement.devicePath).MatchesDevice(device);
    });
}

InputActionMap::InputActionMap(InputActionAsset& asset, std::string name) : asset_(&asset), name_(std::move(name)) {}

// Finds the map by address, so its place follows the asset's list; -1 means that it is not in
// there.
int InputActionMap::Index() const {
    const auto& maps = asset_->Maps();
    for (std::size_t i = 0; i < maps.size(); ++i)
        if (maps[i].get() == this)
            return static_cast<int>(i);
    return -1;
}

InputAction* InputActionMap::FindAction(std::string_view name) const {
    // Accepts a name or an id. Empty ids are skipped, or an empty `name` would find the first
    // action that has no id.
    for (const auto& action : actions_)
        if (action->Name() == name || (!action->Id().empty() && action->Id() == name))
            return action.get();
    return nullptr;
}

InputAction& InputActionMap::GetAction(std::string_view name) const {
    if (InputAction* action = FindAction(name))
        return *action;
    throw MissingKeyError("The input map \"{}\" has no action \"{}\"", name_, name);
}

void InputActionMap::Enable() {
    for (const auto& action : actions_)
        action->Enable();
}

void InputActionMap::Disable() {
    for (const auto& action : actions_)
        action->Disable();
}

bool InputActionMap::IsEnabled() const {
    // A map has no flag of its own: one enabled action makes it enabled, and a map without actions
    // never is.
    return std::any_of(actions_.begin(), actions_.end(), [](const auto& action) { return action->IsEnabled(); });
}

InputActionAsset::InputActionAsset() = default;

InputActionAsset::~InputActionAsset() {
    // IfMade keeps the destructor from creating a system merely to unregister from it.
    if (InputSystem* system = InputSystem::IfMade())
        system->Unregister(*this);
}

std::unique_ptr<InputActionAsset> InputActionAsset::FromText(std::string_view text) {
    return FromJson(Json::Parse(text));
}

std::unique_ptr<InputActionAsset> InputActionAsset::FromJson(const Json& json) {
    if (!json.IsObject())
        throw ContentError("An action text is an object with \"maps\" and \"controlSchemes\"");
    auto asset = std::make_unique<InputActionAsset>();
    if (const Json* maps = json.Find("maps"))
        asset->mapsText_ = *maps;
    if (const Json* schemes = json.Find("controlSchemes"))
        asset->schemesText_ = *schemes;
    asset->Build();
    return asset;
}

void InputActionAsset::OnLoaded() {
    Build();
}

Object* InputActionAsset::FindPart(std::string_view part) {
    // Building happens once, so a part may be asked for before or after OnLoaded.
    Build();
    return FindAction(part);
}

// Looks for two kinds of mistake that Build lets pass: a path that names no control of its device,
// and an id used more than once. Ids are compared across maps, actions and bindings together, so a
// binding may not share one with a map.
void InputActionAsset::Check(LoadContext& context) const {
    const auto check = [&](const InputAction& action, const InputBinding& binding) {
        // A composite's path holds its kind and parameters, which ControlPath cannot parse; its
        // parts are checked as bindings of their own.
        if (binding.isComposite)
            return;
        context.Try([&] {
            const Detail::ControlPath path = Detail::ControlPath::Parse(binding.path);
            // Null for a layout that none of the templates has; there is nothing to compare such a
            // path with, so it is accepted.
            const InputDevice* device = InputSystem::Template(path.layout);
            if (device && std::none_of(device->Controls().begin(), device->Controls().end(),
                                       [&](const InputControl& control) { return path.MatchesControl(control); }))
                throw ContentError("{}: a {} has no control {}", action.FullName(), device->Layout(), binding.path);
        });
    };
    // These views point at the id strings inside the maps, which do not change during the check.
    std::vector<std::string_view> ids;
    const auto claim = [&](const std::string& id) {
        if (id.empty())
            return;
        if (std::find(ids.begin(), ids.end(), id) != ids.end())
            context.Report(fmt::format("the id {} is given twice", id));
        ids.push_back(id);
    };
    for (const auto& map : Maps()) {
        claim(map->Id());
        for (const auto& action : map->Actions()) {
            claim(action->Id());
            for (const InputBinding& binding : action->Bindings()) {
                claim(binding.id);
                check(*action, binding);
            }
        }
    }
}

// Const because const lookups trigger it on first use.
void InputActionAsset::Build() const {
    if (built_)
        return;
    // Set before the work, so a nested call returns at once instead of building again. It stays
    // set after a failure: the error is thrown once, and later lookups find an asset with no maps
    // and no schemes.
    built_ = true;
    try {
        if (!mapsText_.IsNull() && !mapsText_.IsArray())
            throw ContentError("\"maps\" must be a list");
        if (mapsText_.IsArray())
            for (const Json& map : mapsText_.AsArray())
                BuildMap(map);
        if (!schemesText_.IsNull() && !schemesText_.IsArray())
            throw ContentError("\"controlSchemes\" must be a list");
        if (schemesText_.IsArray())
            for (const Json& scheme : schemesText_.AsArray())
                schemes_.push_back(ReadScheme(scheme));
    } catch (...) {
        // Drops what was built before the error, so that no half-filled map can be found.
        maps_.clear();
        schemes_.clear();
        throw;
    }
    // Comes last, so the system is never handed an unfinished asset. Without an engine the asset
    // stays plain data that can still be searched.
    if (Engine::Exists())
        InputSystem::Get().Register(const_cast<InputActionAsset&>(*this));
}

void InputActionAsset::BuildMap(const Json& json) const {
    const std::string name = RequiredName(json, "map");
    // FindMap compares ids as well, so a name equal to an earlier map's id is refused too.
    if (FindMap(name))
        throw ContentError("There are two maps \"{}\"", name);
    // The map lives on the heap, so this reference, and the pointers that actions keep to their
    // map, survive growth of maps_.
    auto& map = *maps_.emplace_back(std::make_unique<InputActionMap>(const_cast<InputActionAsset&>(*this), name));
    try {
        map.id_ = TextOf(json, "id");
        // Actions come before bindings, because the bindings are assigned by looking up an
        // action's name in the finished list.
        for (const Json& action : ListOf(json, "actions"))
            BuildAction(map, action);
        for (const Json& binding : ListOf(json, "bindings"))
            map.bindings_.push_back(ReadBinding(binding));
        // A composite's parts belong to its action, whatever they say.
        InputAction* owner = nullptr;
        // Walks the bindings in order and carries the owner along. A composite naming "Move" sets
        // it, and the "up" and "down" parts after it go to "Move" even if they name no action.
        // Since `owner` starts as null for each map, a list cannot begin with a part.
        for (const InputBinding& binding : map.bindings_) {
            if (!binding.isPartOfComposite) {
                owner = map.FindAction(binding.action);
                if (!owner)
                    throw ContentError("A binding of \"{}\" names the action \"{}\", which the map lacks", binding.path,
                                       binding.action);
            } else if (!owner) {
                throw ContentError("The part \"{}\" follows no composite", binding.name);
            }
            owner->bindings_.push_back(binding);
        }
        // Runs after the loop because only then does each action have its full list of bindings.
        // Being inside the try, its ContentErrors also get the map's name.
        for (const auto& action : map.actions_)
            InputSystem::BuildHeads(*action);
    } catch (const ContentError& error) {
        // Puts the map's name in front of the message; exceptions of other types pass through
        // unchanged.
        throw ContentError("map \"{}\": {}", name, error.what());
    }
}

void InputActionAsset::BuildAction(InputActionMap& map, const Json& json) const {
    const std::string name = RequiredName(json, "action");
    if (map.FindAction(name))
        throw ContentError("There are two actions \"{}\"", name);
    // Held by pointer, so references to an action stay valid while more are added.
    auto& action =
        *map.actions_.emplace_back(std::make_unique<InputAction>(map, name, ReadActionType(TextOf(json, "type"))));
    action.id_ = TextOf(json, "id");
    action.expectedControlType_ = TextOf(json, "expectedControlType");
    action.processors_ = TextOf(json, "processors");
    action.interactions_ = TextOf(json, "interactions");
    action.initialStateCheck_ = FlagOf(json, "initialStateCheck");
}

const std::vector<std::unique_ptr<InputActionMap>>& InputActionAsset::Maps() const {
    Build();
    return maps_;
}

InputActionMap& InputActionAsset::Map(int index) const {
    const auto& maps = Maps();
    if (index < 0 || index >= static_cast<int>(maps.size()))
        throw OutOfRangeError("There is no input map at {}; there are {}", index, maps.size());
    return *maps[index];
}

// Searches maps_ as it stands, without building; GetMap and FindAction call Build first. BuildMap
// relies on this to search the partly filled list for duplicates.
InputActionMap* InputActionAsset::FindMap(std::string_view name) const {
    for (const auto& map : maps_)
        if (map->Name() == name || (!map->Id().empty() && map->Id() == name))
            return map.get();
    return nullptr;
}

InputActionMap& InputActionAsset::GetMap(std::string_view name) const {
    Build();
    if (InputActionMap* map = FindMap(name))
        return *map;
    throw MissingKeyError("There is no input map \"{}\"", name);
}

InputAction* InputActionAsset::FindAction(std::string_view nameOrPath) const {
    Build();
    // "Ingame/Move" splits at 6 into the map "Ingame" and the action "Move", and only that map is
    // searched. Without a slash the first map that has the action wins, so a name used in several
    // maps needs its map in front.
    if (const std::size_t slash = nameOrPath.find('/'); slash != std::string_view::npos) {
        const InputActionMap* map = FindMap(nameOrPath.substr(0, slash));
        return map ? map->FindAction(nameOrPath.substr(slash + 1)) : nullptr;
    }
    for (const auto& map : maps_)
        if (InputAction* action = map->FindAction(nameOrPath))
            return action;
    return nullptr;
}

InputAction& InputActionAsset::GetAction(std::string_view nameOrPath) const {
    if (InputAction* action = FindAction(nameOrPath))
        return *action;
    throw MissingKeyError("There is no input action \"{}\"", nameOrPath);
}

// The pointers belong to the asset and last only as long as it does.
std::vector<InputAction*> InputActionAsset::Actions() const {
    std::vector<InputAction*> actions;
    for (const auto& map : Maps())
        for (const auto& action : map->Actions())
            actions.push_back(action.get());
    return actions;
}

// Points at the maps' own lists, not at the copies in the actions. The order is the one that
// FindBinding counts in, so its result is an index into this list.
std::vector<const InputBinding*> InputActionAsset::Bindings() const {
    std::vector<const InputBinding*> bindings;
    for (const auto& map : Maps())
        for (const InputBinding& binding : map->Bindings())
            bindings.push_back(&binding);
    return bindings;
}

// Finds the first binding that fits all the filled fields of `mask`; an empty field fits anything,
// so an empty mask finds binding 0. The index runs on across maps: if the first map has 5
// bindings, the second binding of the next map is 6.
int InputActionAsset::FindBinding(const InputBinding& mask, InputAction*& action) const {
    const auto fits = [](const std::string& wanted, const std::string& value) {
        return wanted.empty() || wanted == value;
    };
    int index = 0;
    InputAction* owner = nullptr;
    for (const auto& map : Maps())
        for (const InputBinding& binding : map->Bindings()) {
            // Parts follow their composite, and belong to its action.
            owner = binding.isPartOfComposite ? owner : map->FindAction(binding.action);
            // The mask's action is compared with what the binding itself says. A part that names
            // no action is thus not found by its composite's action, though `action` is set to
            // that owner when another field finds the part.
            if (fits(mask.name, binding.name) && fits(mask.id, binding.id) && fits(mask.path, binding.path) &&
                fits(mask.groups, binding.groups) && fits(mask.action, binding.action)) {
                action = owner;
                return index;
            }
            ++index;
        }
    // Written on failure too, so the caller's pointer never keeps an old action.
    action = nullptr;
    return -1;
}

const std::vector<ControlScheme>& InputActionAsset::ControlSchemes() const {
    Build();
    return schemes_;
}

int InputActionAsset::FindControlSchemeIndex(std::string_view name) const {
    const auto& schemes = ControlSchemes();
    // Names are compared exactly, case included, unlike the names in control paths.
    for (std::size_t i = 0; i < schemes.size(); ++i)
        if (schemes[i].name == name)
            return static_cast<int>(i);
    return -1;
}

void InputActionAsset::Enable() {
    for (const auto& map : Maps())
        map->Enable();
}

void InputActionAsset::Disable() {
    for (const auto& map : Maps())
        map->Disable();
}

bool InputActionAsset::IsEnabled() const {
    // One enabled map is enough, and for a map one enabled action, so this can be true while
    // nearly everything is off.
    const auto& maps = Maps();
    return std::any_of(maps.begin(), maps.end(), [](const auto& map) { return map->IsEnabled(); });
}

void InputActionAsset::SetBindingMask(std::optional<std::string> group) {
    // Stored before the system is told, so whatever it reads from then on is the new group.
    // Without a system there is nothing to invalidate.
    bindingMask_ = std::move(group);
    if (InputSystem* system = InputSystem::IfMade())
        system->InvalidateBindings();
}

void InputActionAsset::SetDevices(std::optional<std::vector<InputDevice*>> devices) {
    // Keeps plain pointers and does not own the devices.
    devices_ = std::move(devices);
    if (InputSystem* system = InputSystem::IfMade())
        system->InvalidateBindings();
}

} // namespace Velmora
