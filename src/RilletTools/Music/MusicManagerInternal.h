#pragma once

#include "RilletTools/Music/MusicStates.h"

namespace Velmora::RilletTools {

class MusicManager;
class MusicManagerSettings;

/// The music player's state: its settings, its state machine, and the component that track players live under.
class MusicManagerInternal {
public:
    MusicManagerInternal(Ref<MusicManager> facade, const MusicManagerSettings* settings);
    MusicManagerInternal(const MusicManagerInternal&) = delete;
    MusicManagerInternal& operator=(const MusicManagerInternal&) = delete;

    const MusicManagerSettings& Settings() const { return *settings_; }
    const Ref<MusicManager>& Facade() const { return facade_; }
    MusicStateMachine& StateMachine() { return stateMachine_; }
    float DefaultFadeTime() const;

    void SetMusic(const MusicTrack* track);
    void SetMusic(const MusicTrack* track, const MusicTrack* stinger);
    void Initialize();

private:
    Ref<MusicManager> facade_;
    const MusicManagerSettings* settings_;
    MusicStateMachine stateMachine_;
};

} // namespace Velmora::RilletTools
