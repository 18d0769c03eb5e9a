#include "VelmoraGame/Input/VelmoraInputManager.h"

#include "Common/Debugging/HvxDebugging.h"
#include "Common/Utils/ColorUtils.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Input/InputUser.h"
#include "Engine/Input/PlayerInput.h"
#include "Engine/Localization/Localization.h"
#include "RilletTools/Common/Wait.h"
#include "VelmoraGame/Input/ControlSchemePlaceholderProvider.h"

namespace Velmora::Game {

namespace {
constexpr std::string_view SchemeCategory = "Control Scheme";

bool HasOnScreenDevice(const InputUser& user) {
    return std::ranges::any_of(user.ControlSchemeMatch(),
                               [](const InputDevice* device) { return device->HasUsage(OnScreenUsage); });
}
} // namespace

ControlSchemeId VelmoraInputManager::ActiveControlScheme() const {
    return config->controlSchemeVar->Value();
}

InputActionsDisplaySetBase& VelmoraInputManager::GetInputDisplaySet(ControlSchemeId id) const {
    return *config->displaySets[id];
}

void VelmoraInputManager::RefreshInputStrings() {
    if (config->controlSchemePlaceholderProvider)
        config->controlSchemePlaceholderProvider->RefreshStrings(ActiveControlScheme());
}

void VelmoraInputManager::OnAwake() {
    input_ = std::make_unique<Generated::VelmoraInput>();
    unpairTimer_ = RilletTools::Timer::CreateWithInfiniteElapsed();
    unpairTriggerActive_ = Basics::TrackedVariable<bool>(false, {this, &VelmoraInputManager::OnUnpairTriggerChanged});
    // Listening before the player exists hears its first pairing, so the first screen already shows the prompts of
    // the device in use.
    InputUser::Changed().Subscribe(this, &VelmoraInputManager::OnInputUserChange);
    InputSystem::Get().lastUsedChanged.Subscribe(this, &VelmoraInputManager::OnLastUsedChanged);
    InputSystem::Get().keyLabelsChanged.Subscribe(this, &VelmoraInputManager::OnKeyLabelsChanged);
    if (config->playerInputTemplate)
        playerInput_ = Instantiate(config->playerInputTemplate, {.parent = Ref<SceneObject>(GetObject())});
    Localization::LocaleChanged().Subscribe(this, [this] { RefreshInputStrings(); });
    RefreshInputStrings();
}

void VelmoraInputManager::Start() {
    RilletTools::Wait::OneFrameThenDo({this, &VelmoraInputManager::EnableMaps});
}

void VelmoraInputManager::EnableMaps() {
    ::Velmora::InputActionAsset& editorAsset = *InputActionAsset();
    editorAsset.Enable();
    editorAsset.Map(SystemMap).Enable();
    input_->Enable();
    editorAsset.Map(StoryPicturesMap).Disable();
    editorAsset.Map(TouchControlsMap).Enable();
}

void VelmoraInputManager::Update() {
    unpairTriggerActive_ = !unpairTimer_.CoutdownOver();
}

void VelmoraInputManager::OnUnpairTriggerChanged(bool /*previous*/, bool value) {
    if (value)
        config->disconnectTriggerVar->Raise();
    else
        config->disconnectTriggerVar->Lower();
}

void VelmoraInputManager::OnInputUserChange(InputUser& user, InputUserChange change, InputDevice* device) {
    Log::Info("User {} - event: {} - device: {}", user.Id(), EnumName(change), device ? device->LogName() : "");
    switch (change) {
    case InputUserChange::ControlSchemeChanged:
    case InputUserChange::ControlsChanged:
        ApplySchemeOf(user);
        break;
    case InputUserChange::DeviceLost:
        unpairTimer_ = RilletTools::Timer::CreateWithCountdown(DisconnectFlagSeconds, true);
        break;
    default:
        break;
    }
}

// A finger on a menu feeds no on-screen pad, so no user pairing tells of it; the prompts still ought to be those of
// touch play, until a key or a pad button is pressed again.
void VelmoraInputManager::OnLastUsedChanged(InputDevice& device) {
    if (device.Kind() == DeviceKind::Touchscreen) {
        if (ActiveControlScheme() != ControlSchemeId::OnScreenGamepad)
            ChangeControlSchemeToOnScreen();
        return;
    }
    // The on-screen pad pairs with the user like any pad, and that pairing tells the scheme.
    if (device.HasUsage(OnScreenUsage) || device.Kind() == DeviceKind::Mouse)
        return;
    if (ActiveControlScheme() == ControlSchemeId::OnScreenGamepad)
        RefreshControlScheme();
}

// A new keyboard layout renames keys without changing the scheme; whatever shows the scheme's names shows them again.
void VelmoraInputManager::OnKeyLabelsChanged() {
    RefreshInputStrings();
    ControlSchemeChanged.Invoke();
}

bool VelmoraInputManager::ApplySchemeOf(const InputUser& user) {
    if (HasOnScreenDevice(user)) {
        Common::HvxDebugging::Log("Changing to On-Screen", this, SchemeCategory, Common::ColorUtils::PastelPurple);
        ChangeControlSchemeToOnScreen();
        return true;
    }
    if (user.ControlSchemeMatch().empty() || !user.ActiveControlScheme())
        return false;
    const std::string& scheme = user.ActiveControlScheme()->name;
    Common::HvxDebugging::Log(fmt::format("Changing to {}", scheme), this, SchemeCategory,
                              Common::ColorUtils::PastelPurple);
    ChangeControlScheme(scheme);
    return true;
}

void VelmoraInputManager::ChangeControlScheme(std::string_view schemeName) {
    SetScheme(config->idsTable[std::string(schemeName)]);
}

void VelmoraInputManager::ChangeControlSchemeToOnScreen() {
    SetScheme(ControlSchemeId::OnScreenGamepad);
}

void VelmoraInputManager::SetScheme(ControlSchemeId id) {
    config->controlSchemeVar->SetValue(id);
    if (config->controlSchemePlaceholderProvider)
        config->controlSchemePlaceholderProvider->RefreshStrings(id);
    ControlSchemeChanged.Invoke();
}

// The blackboard forgets the scheme with the session, so a screen that comes back after a reset would read on-screen
// play and show no prompts to a keyboard player. The devices in use still know.
void VelmoraInputManager::RefreshControlScheme() {
    const std::vector<InputUser*> users = InputUser::All();
    if (!users.empty())
        ApplySchemeOf(*users.front());
}

void VelmoraInputManager::ResetDisconnectTrigger() {
    unpairTimer_ = RilletTools::Timer::CreateWithInfiniteElapsed();
}

void VelmoraInputManager::OnDestroy() {
    InputUser::Changed().UnsubscribeAll(this);
    InputSystem::Get().lastUsedChanged.UnsubscribeAll(this);
    InputSystem::Get().keyLabelsChanged.UnsubscribeAll(this);
    if (const auto* editorAsset = InputActionAsset())
        editorAsset->Map(SystemMap).Disable();
    unpairTriggerActive_ = false;
}

void VelmoraInputManager::UIInputState() const {
    Log::Info("UI input enabled: {}", input_->UI().enabled());
}

void VelmoraInputManager::GameInputState() const {
    Log::Info("Game input enabled: {}", input_->Ingame().enabled());
}

void VelmoraInputManager::InputBaseState() const {
    Log::Info("Input enabled: {}", input_->asset().IsEnabled());
}

} // namespace Velmora::Game

namespace Velmora {

using namespace Game;

VELMORA_TYPE(VelmoraInputManager, MonoBehaviour) {
    type.Method("RefreshControlScheme", &VelmoraInputManager::RefreshControlScheme);
    type.Method("ResetDisconnectTrigger", &VelmoraInputManager::ResetDisconnectTrigger);
}

} // namespace Velmora
