#pragma once

#include "RilletTools/Interactables/MonoTrigger.h"

#include <vector>

// Components that remove their object once its effect is over.
namespace Velmora {
class ParticleSystem;
}

namespace Velmora::Common {

/// Destroys its object `delay` seconds of game time after Fire, which runs at start unless `fireAtStart` is off.
class SelfDestruct : public MonoBehaviour {
public:
    float delay = 5;
    bool fireAtStart = true;

    void Fire();

private:
    VELMORA_DESCRIBED;
    void Start() override;
};

/// When fired, plays the particle system of its object, first leaving its parent and arranging to be destroyed when
/// the system stops, as chosen.
class DeathParticle : public RilletTools::MonoTrigger {
public:
    bool detatch = true;
    bool selfDestruct = true;
    Ref<ParticleSystem> ps;

private:
    VELMORA_DESCRIBED;
    void OnAwake() override;
    void OnTriggered() override;
};

/// When fired, leaves its parent, stops every particle system at and below it from emitting, and destroys itself once
/// the longest-lived particle can have died.
class ParticleDetacher : public RilletTools::MonoTrigger {
public:
    std::vector<Ref<ParticleSystem>> particles;

private:
    VELMORA_DESCRIBED;
    void OnAwake() override;
    void OnTriggered() override;
};

} // namespace Velmora::Common
