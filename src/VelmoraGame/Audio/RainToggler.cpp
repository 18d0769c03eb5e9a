/*
 * Switches rain particles, the scene's rain loop and two parameter triggers as the condition goes
 * up or down. A countdown started in OnStart splits both handlers into an early branch, without
 * wind-up or wind-down, and a normal one. Delayed fade-outs carry a request number, which makes
 * outdated ones do nothing.
 */
#include "VelmoraGame/Audio/RainToggler.h"

#include "Engine/Audio/AudioEventEmitter.h"
#include "Engine/Content/Type.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "RilletTools/Common/Wait.h"
#include "VelmoraGame/Audio/UniqueSoundLoopPlayer.h"

namespace Velmora::Game {

namespace {
void PlayIfAny(const Ref<ParticleSystem>& particles) {
    if (particles)
        particles->Play();
}
void StopIfAny(const Ref<ParticleSystem>& particles) {
    if (particles)
        particles->Stop();
}
void TriggerIfAny(const Ref<GlobalParameterTrigger>& trigger) {
    if (trigger)
        trigger->TriggerParameters();
}
} // namespace

void RainToggler::OnStart() {
    sceneStartTimer_ = Common::Stopwatch::CreateWithCountdown(PrewarmCheck);
    rainSoundPlayer_ = Common::GetSceneComponent<RainSoundLoopPlayer>();
}

void RainToggler::OnIsUp(bool) {
    // A fade-out still pending from an earlier stop would silence the rain that falls again.
    ++fadeOutRequest_;
    if (sceneStartTimer_.CountdownOver()) {
        PlayIfAny(rainWithWindup);
        rainSoundPlayer_->Play();
        TriggerIfAny(rainStrongEvent);
    } else {
        PlayIfAny(rainPrewarmed);
        rainSoundPlayer_->Play();
    }
}

void RainToggler::OnIsDown(bool) {
    // Either system may have started this rain, depending on when it began, so both are stopped.
    StopIfAny(rainPrewarmed);
    StopIfAny(rainWithWindup);
    // Rain that ends within the first 0.2 seconds gets no wind-down: the loop fades at once, with
    // no weak trigger and no rainStopping particles.
    if (!sceneStartTimer_.CountdownOver()) {
        rainSoundPlayer_->FadeOut();
        return;
    }
    TriggerIfAny(rainWeakEvent);
    // Example: rain starts (1), stops (2) and returns two seconds later (3); the callback holding
    // 2 then finds 3 and leaves the loop running.
    const int request = ++fadeOutRequest_;
    RilletTools::Wait::ForSecondsThenDo(StopTime, {this, [this, request] { FadeOutRain(request); }});
    PlayIfAny(rainStopping);
}

void RainToggler::FadeOutRain(int request) {
    if (request == fadeOutRequest_ && rainSoundPlayer_)
        rainSoundPlayer_->FadeOut();
}

} // namespace Velmora::Game

namespace Velmora {
using Common::ConditionListenerBase;
using Game::RainToggler;

VELMORA_TYPE(RainToggler, ConditionListenerBase) {
    type.Field("rainWithWindup", &RainToggler::rainWithWindup);
    type.Field("rainStopping", &RainToggler::rainStopping);
    type.Field("rainPrewarmed", &RainToggler::rainPrewarmed);
    type.Field("rainWeakEvent", &RainToggler::rainWeakEvent);
    type.Field("rainStrongEvent", &RainToggler::rainStrongEvent);
}
} // namespace Velmora
