#pragma once

#include "Engine/Audio/AudioEventEmitter.h"

namespace Velmora::Game {

class MusicManager;

/// Asks the music manager for a music id at chosen moments of its object's life.
class MusicEventEmitter : public AudioGameEventHandler {
public:
    /// A music id or an event path; others may change it before calling Play.
    std::string Event;
    EmitterGameEvent PlayEvent = EmitterGameEvent::None;
    EmitterGameEvent StopEvent = EmitterGameEvent::None;
    /// Plays only the first time; Stop is never limited.
    bool TriggerOnce = false;
    bool ignoreIfSameMusic = true;

    void HandleGameEvent(EmitterGameEvent gameEvent) override;
    void Play();
    void Stop();

private:
    VELMORA_DESCRIBED;

    void Awake() override;

    bool hasTriggered_ = false;
    Ref<MusicManager> musicManager_;
};

} // namespace Velmora::Game
