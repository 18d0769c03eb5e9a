/*
 * Turns a fired id into a play or stop call on the AudioEventEmitter of the same object, which
 * OnAwake() looks up once and OnFired() needs.
 */
#include "VelmoraGame/Audio/AudioIdTrigger.h"

#include "Engine/Audio/AudioEventEmitter.h"
#include "Engine/Content/Type.h"

namespace Velmora::Game {

void AudioIdTrigger::OnAwake() {
    emitter_ = GetObject().GetComponent<AudioEventEmitter>();
}

void AudioIdTrigger::OnFired() {
    switch (mode) {
    case Mode::Play:
        emitter_->Play();
        return;
    case Mode::FadeOut:
        // Set before Stop(), and left on the emitter afterwards.
        emitter_->allowFadeOut = true;
        emitter_->Stop();
        return;
    case Mode::ForceStop:
        emitter_->allowFadeOut = false;
        emitter_->Stop();
        return;
    }
    // Reached only by a value outside the enum, since each case returns.
    throw InvalidOperationError("AudioIdTrigger has no mode {}", static_cast<int>(mode));
}

} // namespace Velmora::Game

namespace Velmora {
using Common::IdTriggerBase;
using Game::AudioIdTrigger;

VELMORA_TYPE(AudioIdTrigger, IdTriggerBase) {
    type.Field("mode", &AudioIdTrigger::mode);
}
} // namespace Velmora
