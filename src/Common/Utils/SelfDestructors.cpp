/*
 * Removes objects after a delay, or lets a particle effect outlive the parent it was attached to.
 * SelfDestruct and ParticleDetacher end in DestroyLater, a timed wait bound to the component,
 * while DeathParticle leaves removal to the particle system's stop action. The particle systems
 * are looked up in OnAwake, which has to run before OnTriggered.
 */
#include "Common/Utils/SelfDestructors.h"

#include "Engine/Content/Type.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "RilletTools/Common/Wait.h"

#include <algorithm>

namespace Velmora::Common {

namespace {
/// Destroys the object after that many seconds of game time, unless the owner goes first.
void DestroyLater(Component& owner, float seconds) {
    // The lambda holds a plain reference, so it relies on being bound to the owner for the call to
    // be dropped once the owner is gone.
    RilletTools::Wait::ForSecondsThenDo(seconds, {&owner, [&owner] { owner.GetObject().Destroy(); }});
}
} // namespace

void SelfDestruct::Start() {
    if (fireAtStart)
        Fire();
}

// Repeated calls start separate waits and none is cancelled: with delay 5, firing at 0 and again
// at 3 destroys the object at 5.
void SelfDestruct::Fire() {
    DestroyLater(*this, delay);
}

void DeathParticle::OnAwake() {
    ps = GetComponent<ParticleSystem>();
}

void DeathParticle::OnTriggered() {
    // Detaching keeps the effect from being destroyed along with its former parent.
    if (detatch)
        GetObject().SetParent({}, true);
    if (!ps)
        return;
    if (selfDestruct)
        ps->stopAction = StopAction::Destroy;
    ps->Play();
}

void ParticleDetacher::OnAwake() {
    particles = GetObject().GetComponentsInChildren<ParticleSystem>(Inactive::Include);
}

void ParticleDetacher::OnTriggered() {
    GetObject().SetParent({}, true);
    float longest = 0;
    for (const Ref<ParticleSystem>& system : particles)
        if (system) {
            // Both lifetime components count, in either order: (1, 3) and (2, 2) give a wait of 3.
            longest = std::max({longest, system->lifetime.x, system->lifetime.y});
            system->Stop();
        }
    DestroyLater(*this, longest);
}

} // namespace Velmora::Common

namespace Velmora {

using namespace Common;

VELMORA_TYPE(SelfDestruct, MonoBehaviour) {
    type.Field("delay", &SelfDestruct::delay);
    type.Field("fireAtStart", &SelfDestruct::fireAtStart);
    type.Method("Fire", &SelfDestruct::Fire);
}

VELMORA_TYPE(DeathParticle, RilletTools::MonoTrigger) {
    type.Field("detatch", &DeathParticle::detatch);
    type.Field("selfDestruct", &DeathParticle::selfDestruct);
    type.Field("ps", &DeathParticle::ps);
}

VELMORA_TYPE(ParticleDetacher, RilletTools::MonoTrigger) {
    type.Field("particles", &ParticleDetacher::particles);
}

} // namespace Velmora
