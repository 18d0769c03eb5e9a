#pragma once

#include "Basics/TrackedVariable.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "VelmoraGame/PlayerLogic/ComboInput.h"

namespace Velmora {
class AudioEventEmitter;
class AudioGameEventHandler;
class ParticleSystem;
} // namespace Velmora

namespace Velmora::Game {

class ChargeAttackRunner;

/// Shows a charge of its command: one effect while it builds, another once it is full.
class ChargeParticles final : public MonoBehaviour {
public:
    bool anyCommand = false;
    InputCommand command = InputCommand::Attack;
    Ref<ParticleSystem> charging;
    Ref<ParticleSystem> charged;
    Event<> fullyCharged;

private:
    VELMORA_DESCRIBED;
    void Start() override;
    void Update() override;
    bool Follows(InputCommand active) const { return anyCommand || active == command; }
    void OnFullCharge(bool full);

    Ref<ChargeAttackRunner> chargeRunner_;
    Basics::TrackedVariable<bool> isFullyCharged_;
};

/// Sounds a charge of its command, raising the sound's first parameter once the charge is full.
class ChargeSfx final : public MonoBehaviour {
public:
    InputCommand type = InputCommand::Attack;
    Ref<AudioEventEmitter> soundEvent;
    /// A parameter trigger beside the sound, for content to drive; the charge itself does not use it.
    Ref<AudioGameEventHandler> paramTrigger;

private:
    VELMORA_DESCRIBED;
    void Start() override;
    void Update() override;
    void OnFullCharge(bool full);
    void Stop();

    Ref<ChargeAttackRunner> chargeRunner_;
    Basics::TrackedVariable<bool> isFullyCharged_;
};

} // namespace Velmora::Game
