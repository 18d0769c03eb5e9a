#include "RilletTools/Interactables/MonoTrigger.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "Engine/Physics/Collider2D.h"

namespace Velmora::RilletTools {

void MonoTrigger::Fire() {
    if (!repeatable && fired)
        return;
    fired = true;
    OnTriggered();
}

void MonoTrigger::OnTriggerEnter2D(Collider2D& other) {
    if (IsColliderTag() && other.CompareTag(targetTag))
        Fire();
}

void MonoTrigger::Awake() {
    subscribed = true;
    switch (AutoTriggerBy) {
    case Target::Button:
        // TODO(ui): subscribe Fire to the click of the nearest button once the UI toolkit has buttons.
        break;
    case Target::TriggerProvider:
        triggerProvider = GetComponentInParent<ITriggerProvider>();
        if (!triggerProvider)
            throw MissingObjectError("{} is fired by a trigger provider, but there is none on it or above it",
                                     GetObject().Path());
        triggerProvider->Trigger().Subscribe(this, &MonoTrigger::Fire);
        break;
    case Target::Nothing:
    case Target::ColliderTag:
        break;
    }
    OnAwake();
}

void MonoTrigger::Start() {
    if (fireOnStart)
        OnTriggered();
    OnStart();
}

void MonoTrigger::OnDestroy() {
    OnDestroyed();
    if (!subscribed)
        return;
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
