/*
 * Mirrors the input focus into the flag variable that the config points to. Focus messages write a
 * tracked bool, whose change callback, UpdateFocusVariable, pushes the new state to the flag.
 * Waking feeds the engine's current state through the same path, while destruction calls the push
 * directly. A separate small component deactivates its object on consoles.
 */
#include "Common/ApplicationFocus/ApplicationCallbacksManager.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Engine.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/PlatformKind.h"

namespace Velmora::Common {

void ApplicationCallbacksManager::OnAwake() {
    // The callback goes in before the real state is assigned, so that a game that starts with
    // focus still writes the flag.
    hasFocus = Basics::TrackedVariable<bool>(false, {this, &ApplicationCallbacksManager::UpdateFocusVariable});
    hasFocus = Engine::Current().HasFocus();
}

void ApplicationCallbacksManager::OnApplicationFocus(bool focused) {
    hasFocus = focused;
}

void ApplicationCallbacksManager::OnDestroy() {
    // The change callback's owner is this component, which no longer runs callbacks: set the flag directly.
    if (hasFocus.Value())
        UpdateFocusVariable(true, false);
    // The flag has been dealt with above, so only the bool is reset.
    hasFocus.SetValueWithoutCallback(false);
}

void ApplicationCallbacksManager::UpdateFocusVariable(bool, bool focused) {
    if (!config || !config->applicationHasFocusFlag)
        return;
    FlagVariable& flag = *config->applicationHasFocusFlag;
    // While the feature is off the flag is pinned to true, whatever the focus: even the call
    // (true, false) from OnDestroy leaves it true.
    if (!config->enableFocusFlag) {
        flag.ForceValueTo(true);
        return;
    }
    flag.ForceValueTo(focused);
    Log::Info("Updated Focus Variable: {} : {}", focused, flag.Value());
}

void PlatformRequirement::Awake() {
    if (!appearsOnConsoles && Platform::IsConsole())
        GetObject().SetActive(false);
}

} // namespace Velmora::Common

namespace Velmora {
using Common::ApplicationCallbacksConfigs;
using Common::ApplicationCallbacksManager;
using Common::PlatformIntegrationRunner;
using Common::PlatformRequirement;

VELMORA_TYPE(ApplicationCallbacksConfigs, Asset) {
    type.Field("enableFocusFlag", &ApplicationCallbacksConfigs::enableFocusFlag);
    type.Field("applicationHasFocusFlag", &ApplicationCallbacksConfigs::applicationHasFocusFlag);
    type.Field("editorTestEnabled", &ApplicationCallbacksConfigs::editorTestEnabled);
}

VELMORA_TYPE(ApplicationCallbacksManager, MonoBehaviour) {}
VELMORA_TYPE(PlatformRequirement, MonoBehaviour) {
    type.Field("appearsOnConsoles", &PlatformRequirement::appearsOnConsoles);
}
VELMORA_TYPE(PlatformIntegrationRunner, MonoBehaviour) {}
} // namespace Velmora
