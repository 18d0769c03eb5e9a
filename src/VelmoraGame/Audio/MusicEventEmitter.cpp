/*
 * Turns game events into requests to the shared music manager. HandleGameEvent compares the
 * incoming event with the two configured ones and calls Play or Stop.
 */
#include "VelmoraGame/Audio/MusicEventEmitter.h"

#include "Engine/Content/Type.h"
#include "VelmoraGame/Audio/MusicManager.h"

namespace Velmora::Game {

void MusicEventEmitter::Awake() {
    musicManager_ = MusicManager::Instance();
}

// None is rejected first: both fields default to None, so an unset field would otherwise match it.
void MusicEventEmitter::HandleGameEvent(EmitterGameEvent gameEvent) {
    // At the end of a session the manager may be gone before its emitters.
    if (gameEvent == EmitterGameEvent::None || !musicManager_)
        return;
    // If both fields name the same event, Play runs first and Stop right after it.
    if (gameEvent == PlayEvent)
        Play();
    if (gameEvent == StopEvent)
        Stop();
}

void MusicEventEmitter::Play() {
    if (TriggerOnce && hasTriggered_)
        return;
    musicManager_->PlayMusic(Event, ignoreIfSameMusic);
    // Set whatever PlayMusic did, so a request it ignored also uses up the single trigger.
    hasTriggered_ = true;
}

void MusicEventEmitter::Stop() {
    musicManager_->StopMusic();
}

} // namespace Velmora::Game

namespace Velmora {
using Game::MusicEventEmitter;

VELMORA_TYPE(MusicEventEmitter, AudioGameEventHandler) {
    type.Field("Event", &MusicEventEmitter::Event);
    type.Field("PlayEvent", &MusicEventEmitter::PlayEvent);
    type.Field("StopEvent", &MusicEventEmitter::StopEvent);
    type.Field("TriggerOnce", &MusicEventEmitter::TriggerOnce);
    type.Field("ignoreIfSameMusic", &MusicEventEmitter::ignoreIfSameMusic);
    type.Method("Play", &MusicEventEmitter::Play);
    type.Method("Stop", &MusicEventEmitter::Stop);
}
} // namespace Velmora
