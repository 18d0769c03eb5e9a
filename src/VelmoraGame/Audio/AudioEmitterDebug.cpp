/*
 * Each frame, reads the target emitter's parameter values and playback state from its event
 * instance, builds a text report and logs it.
 */
#include "VelmoraGame/Audio/AudioEmitterDebug.h"

#include "Engine/Audio/AudioEventEmitter.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"

namespace Velmora::Game {

void AudioEmitterDebug::Update() {
    if (!target)
        return;
    const Audio::EventInstance instance = target->Instance();
    Audio::EventDescription description;
    instance.GetDescription(description);
    // The description tells which parameters exist; the instance holds their current values.
    for (int index = 0; index < description.ParameterCount(); ++index) {
        Audio::ParameterDescription parameter;
        description.GetParameter(index, parameter);
        float value = 0;
        instance.GetParameter(parameter.name, value);
        // Entries are overwritten by name and not removed, so a parameter stays in the report with
        // its last value even when the event no longer lists it.
        parameters_[parameter.name] = value;
    }
    instance.GetPlaybackState(playbackState_);
    report_ = fmt::format("playback={}\n", Audio::PlaybackStateName(playbackState_));
    for (const auto& [name, value] : parameters_)
        report_ += fmt::format("{}={}\n", name, value);
    Log::Info("{}", report_);
}

} // namespace Velmora::Game

namespace Velmora {
using Game::AudioEmitterDebug;

VELMORA_TYPE(AudioEmitterDebug, MonoBehaviour) {
    type.Field("target", &AudioEmitterDebug::target);
}
} // namespace Velmora
