/*
 * Connects a trigger's action to the source chosen by AutoTriggerBy. Awake subscribes Fire to a
 * button or trigger provider, while collider entries arrive through the physics callback; both
 * routes end in Fire, which applies the one-shot rule before OnTriggered. OnDestroy undoes the
 * subscription by the same AutoTriggerBy, so that value must not change after waking.
 */
#include "RilletTools/Interactables/MonoTrigger.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/UI/Selectable.h"

namespace Velmora::RilletTools {

void MonoTrigger::Fire() {
    if (!repeatable && fired)
        return;
    // Set before the action runs, so a one-shot trigger whose action calls Fire again stops at the
    // check above.
    fired = true;
    OnTriggered();
}

void MonoTrigger::OnTriggerEnter2D(Collider2D& other) {
    // The source is checked on each entry, as nothing is subscribed for colliders: a trigger set
    // to another source ignores them.
    if (IsColliderTag() && other.CompareTag(targetTag))
        Fire();
}

namespace {

/// The source on the trigger's object or the nearest parent with one; a trigger without one is set up wrongly.
template <class Source>
Ref<Source> FindSource(const MonoTrigger& trigger, std::string_view sourceName) {
    const Ref<Source> source = trigger.GetComponentInParent<Source>();
    if (!source)
        throw MissingObjectError("{} is fired by a {}, but there is none on it or above it", trigger.GetObject().Path(),
                                 sourceName);
    return source;
}

} // namespace

void MonoTrigger::Awake() {
    subscribed = true;
    switch (AutoTriggerBy) {
    case Target::Button:
        FindSource<Button>(*this, "button")->onClick.Subscribe(this, &MonoTrigger::Fire);
        break;
    case Target::TriggerProvider:
        // Kept so that OnDestroy unsubscribes from this same provider without searching the
        // parents again.
        triggerProvider = FindSource<ITriggerProvider>(*this, "trigger provider");
        triggerProvider->Trigger().Subscribe(this, &MonoTrigger::Fire);
        break;
    case Target::Nothing:
    case Target::ColliderTag:
        break;
    }
    OnAwake();
}

void MonoTrigger::Start() {
    // Calls the action directly, past Fire, so `fired` stays false and a one-shot trigger can
    // still fire once later.
    if (fireOnStart)
        OnTriggered();
    OnStart();
}

void MonoTrigger::OnDestroy() {
    OnDestroyed();
    // A trigger that never woke has subscribed to nothing, so only the OnDestroyed hook runs for
    // it.
    if (!subscribed)
        return;
    if (AutoTriggerBy == Target::Button) {
        if (const Ref<Button> button = GetComponentInParent<Button>())
            button->onClick.Unsubscribe(this, &MonoTrigger::Fire);
    }
    if (AutoTriggerBy == Target::TriggerProvider && triggerProvider)
        triggerProvider->Trigger().Unsubscribe(this, &MonoTrigger::Fire);
}

} // namespace Velmora::RilletTools

namespace Velmora {
using RilletTools::GenericMonoTrigger;
using RilletTools::MonoTrigger;

VELMORA_TYPE(MonoTrigger, MonoBehaviour) {
    type.Field("repeatable", &MonoTrigger::repeatable);
    type.Field("fireOnStart", &MonoTrigger::fireOnStart);
    type.Field("AutoTriggerBy", &MonoTrigger::AutoTriggerBy);
    type.Field("targetTag", &MonoTrigger::targetTag);
    type.Method("Fire", &MonoTrigger::Fire);
}

VELMORA_TYPE(GenericMonoTrigger, MonoTrigger) {
    type.Field("OnTriggeredEvent", &GenericMonoTrigger::OnTriggeredEvent);
}
} // namespace Velmora
