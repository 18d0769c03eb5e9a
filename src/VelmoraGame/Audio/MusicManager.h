#pragma once

#include "Basics/ConfigurableSingleton.h"
#include "Basics/TrackedVariable.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Content/Asset.h"
#include "Engine/Core/OrderedMap.h"

#include <optional>
#include <string>

namespace Velmora::Common {
class FlagVariable;
}

namespace Velmora::Game {

/// Tuning of the music: the snapshot that runs while music plays, and the flag that is up meanwhile.
class MusicManagerConfigs : public Asset {
public:
    std::string musicActiveSnapshot;
    const Common::FlagVariable* musicActiveVariable = nullptr;

private:
    VELMORA_DESCRIBED;
};

/// Where a music id was found.
struct AudioEventData {
    Audio::EventDescription eventDescription;
    Audio::Bank bank;
};

/// The one music track of the session, as one event instance. Music ids are the "name" property of the master
/// bank's events; a request may also give an event path.
///
///     MusicManager::Instance()->PlayMusic("battle", true);
///
/// While the music plays, the music-active snapshot runs and the music-active flag is up; both follow the
/// instance's state with up to a frame of delay, so a fading track keeps them up until it has stopped.
class MusicManager : public Basics::ConfigurableSingleton<MusicManager, MusicManagerConfigs> {
public:
    Mode InstanceMode() const override { return Mode::GameSession; }

    /// Starts `eventId` from the beginning, fading the current music out; with `ignoreIfSameMusic`, a request for
    /// the music that plays already does nothing. An unknown id that is no event path logs an error and changes
    /// nothing.
    void PlayMusic(const std::string& eventId, bool ignoreIfSameMusic);
    void StopMusic();
    /// True while the music plays (not while it fades out) and was asked for by `eventId` or has that path.
    bool IsPlayedMusic(const std::string& eventId) const;

    void LoadBankIntoDict(const Audio::Bank& bank);
    void LoadPlayingSnapshot(const Audio::Bank& bank);
    void UnloadBankFromDict(const Audio::Bank& bank);
    void RefreshPlaybackState();

    Audio::EventInstance Music() const { return music_; }
    Audio::EventInstance Snapshot() const { return musicActiveSnapshotEvent_; }

private:
    VELMORA_DESCRIBED;

    void OnAwake() override;
    void Update() override { RefreshPlaybackState(); }
    void OnDestroy() override;
    void OnPlaybackChanged(Audio::PlaybackState previous, Audio::PlaybackState current);

    Audio::EventInstance musicActiveSnapshotEvent_;
    Audio::EventInstance music_;
    std::optional<std::string> playedMusic_;
    OrderedMap<std::string, AudioEventData> eventDictionary_;
    Basics::TrackedVariable<Audio::PlaybackState> playbackStateTracker_;
};

} // namespace Velmora::Game
