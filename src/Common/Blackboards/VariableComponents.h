#pragma once

#include "Common/Blackboards/BlackboardVariables.h"
#include "RilletTools/Interactables/MonoToggle.h"
#include "RilletTools/Interactables/MonoTrigger.h"

// Small components that drive variables from enable and disable, toggles, triggers and wired events.

namespace Velmora::Common {

/// Holds at most one raise of its flag: on raises it once, off lowers it once, and destruction while on lowers it
/// (unless `cleanupOnDestroy` is off).
class FlagVariableMonoToggle : public RilletTools::MonoToggle {
public:
    bool cleanupOnDestroy = true;
    const FlagVariable* variable = nullptr;

protected:
    void Refresh(bool value) override;

private:
    VELMORA_DESCRIBED;
    void OnDestroy() override;

    bool raised_ = false;
};

/// Fire flips the variable.
class BooleanToggle : public MonoBehaviour {
public:
    const BoolVariable* variable = nullptr;

    void Fire();
};

/// Up while enabled: raises its flag on each enable and lowers it on each disable.
class RaiseFlagWhileEnabled : public MonoBehaviour {
public:
    const FlagVariable* variable = nullptr;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Adds `amount` to the variable on each enable and takes it away on each disable.
class IncrementFloatWhileEnabled : public MonoBehaviour {
public:
    const FloatVariable* variable = nullptr;
    float amount = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// When fired, activates its targets if the variable's authored default differs from `invert`, and deactivates
/// them otherwise. It reads the asset's default, never the entry.
class ToggleByVarDefaultValue : public RilletTools::MonoTrigger {
public:
    const BoolVariable* variable = nullptr;
    bool invert = false;
    std::vector<Ref<SceneObject>> targets;

protected:
    void OnTriggered() override;
};

} // namespace Velmora::Common
