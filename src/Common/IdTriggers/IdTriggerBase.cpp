/*
 * Ties a component to one id of a context found at wake-up, and runs its reaction when that id
 * fires. The particle reaction lives here as well.
 */
#include "Common/IdTriggers/IdTriggerBase.h"

#include "Common/IdTriggers/ParticleIdTrigger.h"
#include "Common/Interactables/InteractionUtils.h"
#include "Engine/Content/Type.h"

namespace Velmora::Common {

void IdTriggerBase::Fire() {
    if (IsAlive() && IsActiveAndEnabled())
        OnFired();
}

void IdTriggerBase::Awake() {
    owner_ = FindContext();
    // Without a context nothing is registered, yet OnAwake still runs.
    if (owner_)
        owner_->Register(id, *this);
    OnAwake();
}

Ref<IdTriggerContext> IdTriggerBase::FindContext() const {
    if (contextOverride)
        return contextOverride;
    // A proxy anywhere upward wins, even over a context on this very object, and its owner is
    // returned as it is, with no further search.
    if (const Ref<IProxyFor<IdTriggerContext>> proxy = GetComponentInParent<IProxyFor<IdTriggerContext>>())
        return proxy->Owner();
    return GetComponentInParent<IdTriggerContext>();
}

void ParticleIdTrigger::OnFired() {
    // Both cases return even without a particle system, so only a value outside the enum reaches
    // the throw.
    switch (action) {
    case Action::Play:
        if (ps_)
            ps_->Play();
        return;
    case Action::Stop:
        if (ps_)
            ps_->Stop();
        return;
    }
    throw OutOfRangeError("There is no particle action {}", static_cast<int>(action));
}

} // namespace Velmora::Common

namespace Velmora {

using namespace Common;

VELMORA_TYPE(IdTriggerBase, MonoBehaviour) {
    type.Field("id", &IdTriggerBase::id).Required();
    type.Field("contextOverride", &IdTriggerBase::contextOverride);
    type.Method("Fire", &IdTriggerBase::Fire);
}

VELMORA_TYPE(EventIdTrigger, IdTriggerBase) {
    type.Field("EventTrigger", &EventIdTrigger::EventTrigger);
}

VELMORA_TYPE(ParticleIdTrigger, IdTriggerBase) {
    type.Field("action", &ParticleIdTrigger::action);
}

} // namespace Velmora
