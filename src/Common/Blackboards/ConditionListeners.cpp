/*
 * Turns the base listener's up and down calls into effects: events, active objects, enabled
 * components, toggles and particles. The base decides when OnIsUp and OnIsDown run; the classes
 * here only map the result onto their targets, often through one helper that takes it as a bool.
 * The base also calls once at start, so targets take on the condition's state without waiting for
 * a change.
 */
#include "Common/Blackboards/ConditionListeners.h"

#include "Engine/Content/Type.h"

namespace Velmora::Common {

namespace {
// Empty slots and destroyed targets are skipped, so one lost reference does not stop the others.
template <class T>
void SetAllEnabled(const std::vector<Ref<T>>& targets, bool enabled) {
    for (const Ref<T>& target : targets)
        if (target)
            target->SetEnabled(enabled);
}
} // namespace

void OnConditionFireCallbacks::OnIsUp(bool) {
    Up.Invoke();
}

void OnConditionFireCallbacks::OnIsDown(bool isFirstTime) {
    // Only the start call is silenced: with the option set, down at start raises nothing, while
    // going up and then down later raises Down.
    if (!(isFirstTime && ignoreDownOnFirstTime))
        Down.Invoke();
}

void OnConditionSetActive::OnIsUp(bool) {
    SetTargetsActive(true);
}

void OnConditionSetActive::OnIsDown(bool) {
    SetTargetsActive(false);
}

void OnConditionSetActive::SetTargetsActive(bool active) {
    switch (toggleTarget) {
    case Target::Self:
        // The listener stays subscribed until it is destroyed, so it can reactivate its own object
        // after switching it off; while the object is off, bufferRefresh does not delay the call.
        GetObject().SetActive(active);
        break;
    case Target::Children:
        for (const Ref<SceneObject>& child : GetObject().Children())
            child->SetActive(active);
        break;
    case Target::Custom:
        for (const Ref<SceneObject>& target : targets)
            if (target)
                target->SetActive(active);
        break;
    }
}

void OnConditionSetBehaviourEnabled::OnIsUp(bool) {
    SetAllEnabled(targets, true);
}

void OnConditionSetBehaviourEnabled::OnIsDown(bool) {
    SetAllEnabled(targets, false);
}

void OnConditionSetEnabledLegacy::OnIsUp(bool) {
    SetAllEnabled(targets, true);
}

void OnConditionSetEnabledLegacy::OnIsDown(bool) {
    SetAllEnabled(targets, false);
}

void OnConditionSetMonoToggle::OnIsUp(bool) {
    SetStates(true);
}

void OnConditionSetMonoToggle::OnIsDown(bool) {
    SetStates(false);
}

void OnConditionSetMonoToggle::SetStates(bool up) {
    for (const Ref<RilletTools::MonoToggle>& target : targets)
        if (target)
            target->SetState(up);
    // One call drives both lists: up gives true to targets and false to these.
    for (const Ref<RilletTools::MonoToggle>& target : targetsInverted)
        if (target)
            target->SetState(!up);
}

void OnConditionToggleParticles::OnStart() {
    // Resolved once, before the first result is announced; changing targetOverride later has no
    // effect.
    target_ = targetOverride ? targetOverride : GetComponent<ParticleSystem>();
}

void OnConditionToggleParticles::OnIsUp(bool) {
    // The target may be empty, and then the condition is followed without effect.
    if (target_)
        target_->Play();
}

void OnConditionToggleParticles::OnIsDown(bool) {
    if (target_)
        target_->Stop();
}

} // namespace Velmora::Common

namespace Velmora {

using namespace Common;

VELMORA_TYPE(OnConditionFireCallbacks, ConditionListenerBase) {
    type.Field("Up", &OnConditionFireCallbacks::Up);
    type.Field("Down", &OnConditionFireCallbacks::Down);
    type.Field("ignoreDownOnFirstTime", &OnConditionFireCallbacks::ignoreDownOnFirstTime);
}

VELMORA_TYPE(OnConditionSetActive, ConditionListenerBase) {
    type.Field("toggleTarget", &OnConditionSetActive::toggleTarget);
    type.Field("targets", &OnConditionSetActive::targets);
}

VELMORA_TYPE(OnConditionSetBehaviourEnabled, ConditionListenerBase) {
    type.Field("targets", &OnConditionSetBehaviourEnabled::targets);
}

VELMORA_TYPE(OnConditionSetEnabledLegacy, ConditionListenerBase) {
    type.Field("targets", &OnConditionSetEnabledLegacy::targets);
}

VELMORA_TYPE(OnConditionSetMonoToggle, ConditionListenerBase) {
    type.Field("targets", &OnConditionSetMonoToggle::targets);
    type.Field("targetsInverted", &OnConditionSetMonoToggle::targetsInverted);
}

VELMORA_TYPE(OnConditionToggleParticles, ConditionListenerBase) {
    type.Field("targetOverride", &OnConditionToggleParticles::targetOverride);
}

} // namespace Velmora
