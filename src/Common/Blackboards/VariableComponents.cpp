/*
 * Turns enable, disable, toggle, trigger and wired events into changes of a shared variable, or of
 * scene objects picked by a variable's default. The variables are referenced, not owned, and a
 * missing one makes a handler change no variable. Paired handlers cancel each other out, so
 * several components can act on the same variable.
 */
#include "Common/Blackboards/VariableComponents.h"

#include "Engine/Content/Type.h"

namespace Velmora::Common {

void FlagVariableMonoToggle::Refresh(bool value) {
    // A repeated value stops here, so on, on, off gives one Raise and one Lower. Without a
    // variable raised_ stays false, since nothing was raised.
    if (value == raised_ || !variable)
        return;
    raised_ = value;
    if (value)
        variable->Raise();
    else
        variable->Lower();
}

void FlagVariableMonoToggle::OnDestroy() {
    if (cleanupOnDestroy)
        Refresh(false);
}

void BooleanToggle::Fire() {
    if (variable)
        variable->SetValue(!variable->Value());
}

void RaiseFlagWhileEnabled::OnEnable() {
    if (variable)
        variable->Raise();
}

void RaiseFlagWhileEnabled::OnDisable() {
    if (variable)
        variable->Lower();
}

void IncrementFloatWhileEnabled::OnEnable() {
    if (variable)
        variable->SetValue(variable->Value() + amount);
}

void IncrementFloatWhileEnabled::OnDisable() {
    // Subtracts the amount as it is now, so the pair cancels only if amount is unchanged since
    // OnEnable.
    if (variable)
        variable->SetValue(variable->Value() - amount);
}

void ToggleByVarDefaultValue::OnTriggered() {
    // Default false with invert true gives active; a missing variable gives inactive whatever
    // invert says.
    const bool active = variable && variable->defaultValue != invert;
    for (const Ref<SceneObject>& target : targets)
        if (target)
            target->SetActive(active);
}

} // namespace Velmora::Common

namespace Velmora {

using namespace Common;

VELMORA_TYPE(FlagVariableMonoToggle, RilletTools::MonoToggle) {
    type.Field("cleanupOnDestroy", &FlagVariableMonoToggle::cleanupOnDestroy);
    type.Field("variable", &FlagVariableMonoToggle::variable).Required();
}

VELMORA_TYPE(BooleanToggle, MonoBehaviour) {
    type.Field("variable", &BooleanToggle::variable).Required();
    type.Method("Fire", &BooleanToggle::Fire);
}

VELMORA_TYPE(RaiseFlagWhileEnabled, MonoBehaviour) {
    type.Field("variable", &RaiseFlagWhileEnabled::variable).Required();
}

VELMORA_TYPE(IncrementFloatWhileEnabled, MonoBehaviour) {
    type.Field("variable", &IncrementFloatWhileEnabled::variable).Required();
    type.Field("amount", &IncrementFloatWhileEnabled::amount);
}

VELMORA_TYPE(ToggleByVarDefaultValue, RilletTools::MonoTrigger) {
    type.Field("variable", &ToggleByVarDefaultValue::variable).Required();
    type.Field("invert", &ToggleByVarDefaultValue::invert);
    type.Field("targets", &ToggleByVarDefaultValue::targets);
}

} // namespace Velmora
