/*
 * Plays one music track at a time and keeps a snapshot and a flag in step with it. OnAwake fills a
 * dictionary from music id to event out of the master bank and makes the snapshot instance;
 * PlayMusic looks requests up there and otherwise tries them as event paths. Play and stop
 * requests touch only the music instance. Snapshot and flag follow the polled state: Update reads
 * it into the tracker, and OnPlaybackChanged reacts.
 */
#include "VelmoraGame/Audio/MusicManager.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"

namespace Velmora::Game {

namespace {
constexpr std::string_view MasterBank = "bank:/Master";
constexpr std::string_view MusicIdProperty = "name";
} // namespace

void MusicManager::OnAwake() {
    Log::Info("Initializing Music Manager");
    playbackStateTracker_ = {Audio::PlaybackState::Stopped, {this, &MusicManager::OnPlaybackChanged}};
    Audio::Bank master;
    if (const Audio::Result result = Audio::GetBank(MasterBank, master); result != Audio::Result::Ok)
        Log::Error("Music Manager could not find {}: {}", MasterBank, Audio::ResultName(result));
    LoadBankIntoDict(master);
    LoadPlayingSnapshot(master);
}

void MusicManager::LoadBankIntoDict(const Audio::Bank& bank) {
    std::vector<Audio::EventDescription> events;
    if (const Audio::Result result = bank.GetEventList(events); result != Audio::Result::Ok) {
        Log::Info("Music Manager could not list the bank's events: {}", Audio::ResultName(result));
        return;
    }
    for (const Audio::EventDescription& description : events) {
        std::string name;
        // Events without the property get no music id; PlayMusic can still reach them by path.
        if (description.GetUserProperty(MusicIdProperty, name) != Audio::Result::Ok)
            continue;
        std::string path;
        description.GetPath(path);
        // A music id names one event; a second event of the same name is an authoring mistake and is left out.
        if (eventDictionary_.Contains(name)) {
            Log::Error("Music id {} of {} is already taken", name, path);
            continue;
        }
        Log::Info("Loaded Music event {} - {}", name, path);
        eventDictionary_[name] = {description, bank};
    }
}

void MusicManager::LoadPlayingSnapshot(const Audio::Bank&) {
    // One instance serves the whole session: it starts and stops with the music and is released
    // only in OnDestroy.
    const Audio::Result result = Audio::CreateInstance(config->musicActiveSnapshot, musicActiveSnapshotEvent_);
    if (result != Audio::Result::Ok)
        throw InvalidOperationError("The music snapshot \"{}\" cannot be made: {}", config->musicActiveSnapshot,
                                    Audio::ResultName(result));
}

void MusicManager::UnloadBankFromDict(const Audio::Bank& bank) {
    // Keys are collected first, since removing entries inside the loop would disturb the
    // iteration. The bank is unloaded last, when the dictionary no longer refers to it.
    std::vector<std::string> keys;
    for (const auto& [id, data] : eventDictionary_)
        if (data.bank == bank)
            keys.push_back(id);
    for (const std::string& key : keys)
        eventDictionary_.Remove(key);
    bank.Unload();
}

void MusicManager::PlayMusic(const std::string& eventId, bool ignoreIfSameMusic) {
    if (ignoreIfSameMusic && IsPlayedMusic(eventId)) {
        Log::Info("Ignoring request to play {} because it's already playing", eventId);
        return;
    }
    Log::Info("Trying to play music: {}.", eventId);
    Audio::EventDescription description;
    // The event is looked up before the current music is touched, so a request for an unknown
    // event leaves it playing.
    if (const AudioEventData* data = eventDictionary_.Find(eventId)) {
        description = data->eventDescription;
    } else {
        if (const Audio::Result result = Audio::GetEvent(eventId, description); result != Audio::Result::Ok) {
            Log::Error("Music {} cannot be played: {}", eventId, Audio::ResultName(result));
            return;
        }
        Log::Info("Music will play sucessfully.");
    }
    music_.Stop(Audio::StopMode::AllowFadeOut);
    // Released at once: the mix frees it after it stops, and the handle answers until then.
    description.CreateInstance(music_);
    music_.Start();
    music_.Release();
    // Kept as it was asked for, id or path, for IsPlayedMusic to compare with later requests.
    playedMusic_ = eventId;
}

// Matches the string of the last request or the instance's own path. Music started as "battle" is
// thus also recognised by its event path, but music started by its path is not recognised as
// "battle".
bool MusicManager::IsPlayedMusic(const std::string& eventId) const {
    Audio::PlaybackState state = Audio::PlaybackState::Stopped;
    music_.GetPlaybackState(state);
    if (state != Audio::PlaybackState::Playing || !playedMusic_)
        return false;
    Audio::EventDescription description;
    std::string path;
    if (music_.GetDescription(description) == Audio::Result::Ok)
        description.GetPath(path);
    return *playedMusic_ == eventId || path == eventId;
}

void MusicManager::StopMusic() {
    Log::Info("Trying to stop music.");
    // playedMusic_ stays set. Once the state has left Playing, IsPlayedMusic answers false all the
    // same, so the same id can be started again during the fade.
    music_.Stop(Audio::StopMode::AllowFadeOut);
}

void MusicManager::RefreshPlaybackState() {
    // Stopped stands if the call fills in no state.
    Audio::PlaybackState state = Audio::PlaybackState::Stopped;
    music_.GetPlaybackState(state);
    playbackStateTracker_ = state;
}

void MusicManager::OnPlaybackChanged(Audio::PlaybackState previous, Audio::PlaybackState current) {
    Log::Info("Music State Changed from {} to {}", Audio::PlaybackStateName(previous),
              Audio::PlaybackStateName(current));
    // Other states, such as fading out, match neither branch and leave flag and snapshot as they
    // are. The flag variable is optional.
    if (current == Audio::PlaybackState::Stopped) {
        if (config->musicActiveVariable)
            config->musicActiveVariable->ForceValueTo(false);
        musicActiveSnapshotEvent_.Stop(Audio::StopMode::AllowFadeOut);
    } else if (current == Audio::PlaybackState::Playing) {
        if (config->musicActiveVariable)
            config->musicActiveVariable->ForceValueTo(true);
        musicActiveSnapshotEvent_.Start();
    }
}

void MusicManager::OnDestroy() {
    if (!config)
        return;
    StopMusic();
    // Cut at once instead of faded: the snapshot otherwise stops through Update, which no longer
    // runs after this.
    musicActiveSnapshotEvent_.Stop(Audio::StopMode::Immediate);
    musicActiveSnapshotEvent_.Release();
}

} // namespace Velmora::Game

namespace Velmora {
using Game::MusicManager;
using Game::MusicManagerConfigs;

VELMORA_TYPE(MusicManagerConfigs, Asset) {
    type.Field("musicActiveSnapshot", &MusicManagerConfigs::musicActiveSnapshot);
    type.Field("musicActiveVariable", &MusicManagerConfigs::musicActiveVariable);
}

VELMORA_TYPE(MusicManager, MonoBehaviour) {}
} // namespace Velmora
