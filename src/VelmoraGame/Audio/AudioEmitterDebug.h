#pragma once

#include "Engine/Audio/Audio.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/OrderedMap.h"

namespace Velmora {
class AudioEventEmitter;
}

namespace Velmora::Game {

/// Writes an emitter's playback state and parameter values to the log every frame.
class AudioEmitterDebug : public MonoBehaviour {
public:
    Ref<AudioEventEmitter> target;

    /// The last frame's report.
    const std::string& Report() const { return report_; }

private:
    VELMORA_DESCRIBED;

    void Update() override;

    OrderedMap<std::string, float> parameters_;
    Audio::PlaybackState playbackState_ = Audio::PlaybackState::Stopped;
    std::string report_;
};

} // namespace Velmora::Game
