#pragma once

#include "Basics/ConfigurableSingleton.h"
#include "Basics/TrackedVariable.h"
#include "Engine/Content/Asset.h"

namespace Velmora::Common {

class FlagVariable;

class ApplicationCallbacksConfigs : public Asset {
public:
    /// Off: the game always counts as focused.
    bool enableFocusFlag = true;
    FlagVariable* applicationHasFocusFlag = nullptr;
    /// Lets a test run follow the real focus where tools would otherwise pin it.
    bool editorTestEnabled = false;
};

/// Mirrors whether the application has the input focus into a flag variable, which content reads like any other.
class ApplicationCallbacksManager
    : public Basics::ConfigurableSingleton<ApplicationCallbacksManager, ApplicationCallbacksConfigs> {
public:
    bool HasFocus() const { return hasFocus; }

private:
    VELMORA_DESCRIBED;

    Mode InstanceMode() const override { return Mode::GameSession; }
    void OnAwake() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;
    void UpdateFocusVariable(bool previous, bool focused);

    Basics::TrackedVariable<bool> hasFocus;
};

/// Takes its object out of console builds when it must not appear there.
class PlatformRequirement : public MonoBehaviour {
public:
    bool appearsOnConsoles = true;

private:
    VELMORA_DESCRIBED;

    void Awake() override;
};

/// The place where a platform's services would start; the platforms we build for need none.
class PlatformIntegrationRunner : public MonoBehaviour {
private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Common
