/*
 * Plays particles and sound for a charge by listening to the charge runner found among the
 * parents. ChargeStarted starts an effect and ChargeReset ends it, while Update copies the
 * runner's full-charge state into a tracked variable whose callback is OnFullCharge. Without a
 * runner both components stay idle. Resets lower the tracked value without the callback, leaving
 * it ready for the next charge.
 */
#include "VelmoraGame/PlayerLogic/ChargeEffects.h"

#include "Engine/Audio/Audio.h"
#include "Engine/Audio/AudioEventEmitter.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "VelmoraGame/PlayerLogic/ChargeAttackRunner.h"

namespace Velmora::Game {

void ChargeParticles::Start() {
    chargeRunner_ = GetComponentInParent<ChargeAttackRunner>();
    isFullyCharged_ = Basics::TrackedVariable<bool>(false, {this, [this](bool, bool full) { OnFullCharge(full); }});
    if (!chargeRunner_)
        return;
    chargeRunner_->ChargeStarted.Subscribe(this, [this](InputCommand started) {
        if (Follows(started) && charging)
            charging->Play();
    });
    // ChargeReset names no command, so this stops both systems whichever command was charging. It
    // also follows each release, which is why ChargeReleased needs no handler here.
    chargeRunner_->ChargeReset.Subscribe(this, [this] {
        isFullyCharged_.SetValueWithoutCallback(false);
        for (const Ref<ParticleSystem>& system : {charging, charged})
            if (system)
                system->Stop();
    });
}

void ChargeParticles::Update() {
    if (!chargeRunner_)
        return;
    const auto active = chargeRunner_->ActiveCharge();
    // With anyCommand set the value is also written while nothing charges; Charge() is then 0, so
    // it is false. Otherwise another command's charge leaves it untouched.
    if (anyCommand || (active && *active == command))
        isFullyCharged_ = chargeRunner_->IsFullyCharged();
}

void ChargeParticles::OnFullCharge(bool full) {
    // A change back to false needs no effect; the reset handler stops the particles.
    if (!full)
        return;
    fullyCharged.Invoke();
    if (charging)
        charging->Stop();
    if (charged)
        charged->Play();
}

void ChargeSfx::Start() {
    chargeRunner_ = GetComponentInParent<ChargeAttackRunner>();
    isFullyCharged_ = Basics::TrackedVariable<bool>(false, {this, [this](bool, bool full) { OnFullCharge(full); }});
    if (!chargeRunner_)
        return;
    chargeRunner_->ChargeStarted.Subscribe(this, [this](InputCommand started) {
        if (started != type || !soundEvent)
            return;
        soundEvent->Play();
        if (!soundEvent->parameters.empty())
            Log::Info("{}: {}", soundEvent->parameters[0].name, soundEvent->parameters[0].value);
    });
    // On a release of this command Stop runs twice, here and again on the ChargeReset that
    // follows. A charge dropped without a release reaches only the latter.
    chargeRunner_->ChargeReleased.Subscribe(this, [this](InputCommand released) {
        if (released == type)
            Stop();
    });
    chargeRunner_->ChargeReset.Subscribe(this, [this] { Stop(); });
}

void ChargeSfx::Update() {
    // A missing runner gives an empty optional, so the dereference below is reached only with a
    // runner present.
    const auto active = chargeRunner_ ? chargeRunner_->ActiveCharge() : std::nullopt;
    if (active && *active == type)
        isFullyCharged_ = chargeRunner_->IsFullyCharged();
}

void ChargeSfx::OnFullCharge(bool full) {
    if (!full || !soundEvent)
        return;
    const Audio::EventInstance instance = soundEvent->Instance();
    Audio::PlaybackState state = Audio::PlaybackState::Stopped;
    instance.GetPlaybackState(state);
    Log::Info(" State: {}", Audio::PlaybackStateName(state));
    // The first parameter is indexed below, so a sound without parameters has to leave here.
    if (soundEvent->parameters.empty())
        return;
    const std::string& name = soundEvent->parameters[0].name;
    // Raising the parameter to 1 is the audible change; the values read back afterwards serve the
    // log.
    instance.SetParameter(name, 1);
    float value = 0;
    instance.GetParameter(name, value);
    instance.GetPlaybackState(state);
    Log::Info("{}: {} \n State: {}", name, value, Audio::PlaybackStateName(state));
}

void ChargeSfx::Stop() {
    isFullyCharged_.SetValueWithoutCallback(false);
    if (soundEvent)
        soundEvent->Stop();
}

} // namespace Velmora::Game

namespace Velmora {
using Game::ChargeParticles;
using Game::ChargeSfx;

VELMORA_TYPE(ChargeParticles, MonoBehaviour) {
    type.Field("anyCommand", &ChargeParticles::anyCommand);
    type.Field("command", &ChargeParticles::command);
    type.Field("charging", &ChargeParticles::charging);
    type.Field("charged", &ChargeParticles::charged);
    type.Field("fullyCharged", &ChargeParticles::fullyCharged);
}

VELMORA_TYPE(ChargeSfx, MonoBehaviour) {
    type.Field("type", &ChargeSfx::type);
    type.Field("soundEvent", &ChargeSfx::soundEvent);
    type.Field("paramTrigger", &ChargeSfx::paramTrigger);
}
} // namespace Velmora
