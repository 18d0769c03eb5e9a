#pragma once

#include "Engine/Core/Ref.h"
#include "RilletTools/StateMachines/StateMachine.h"

#include <memory>

namespace Velmora::RilletTools {

class MusicManagerInternal;
class MusicState;
class MusicTrack;
class TrackPlayer;

/// Decides what a music request does, by what plays now. A request for the track that plays already does nothing.
class MusicStateMachine : public StateMachine<MusicManagerInternal*, MusicState> {
public:
    void OnMusicRequest(const MusicTrack* track);
    void OnMusicRequestWithStinger(const MusicTrack* track, const MusicTrack* stinger);
    void OnInitializeMusicManager();

private:
    std::shared_ptr<MusicState> DefaultState() override;
};

class MusicState : public State<MusicManagerInternal*, MusicState> {
public:
    virtual void OnMusicRequestWithStinger(const MusicTrack* track, const MusicTrack* stinger) = 0;
    virtual void OnMusicRequest(const MusicTrack* track) = 0;
    virtual void OnInitializeMusicManager() {}

protected:
    MusicManagerInternal& Music() const { return *Context(); }
    Ref<TrackPlayer> SpawnNewPlayer() const;
    float FadeTime() const;
};

class NoMusicState : public MusicState {
public:
    void OnMusicRequestWithStinger(const MusicTrack* track, const MusicTrack* stinger) override;
    void OnMusicRequest(const MusicTrack* track) override;
    void OnInitializeMusicManager() override;
};

/// A new loop fades in; once it is in, it is the single track playing.
class FadeInState : public MusicState {
public:
    explicit FadeInState(const MusicTrack* track) : track_(track) {}

    void OnMusicRequestWithStinger(const MusicTrack* track, const MusicTrack* stinger) override;
    void OnMusicRequest(const MusicTrack* track) override;

private:
    void Begin() override;
    void OnFadeInOver();

    const MusicTrack* track_;
    Ref<TrackPlayer> player_;
};

class SingleTrackPlayingState : public MusicState {
public:
    explicit SingleTrackPlayingState(Ref<TrackPlayer> player) : p_(std::move(player)) {}

    void OnMusicRequestWithStinger(const MusicTrack* track, const MusicTrack* stinger) override;
    void OnMusicRequest(const MusicTrack* track) override;

private:
    Ref<TrackPlayer> p_;
};

/// A stinger plays once, and its loop is scheduled to start at the stinger's last sample.
class RunningStingerState : public MusicState {
public:
    RunningStingerState(const MusicTrack* loop, const MusicTrack* stinger) : loop_(loop), stinger_(stinger) {}

    void OnMusicRequestWithStinger(const MusicTrack* track, const MusicTrack* stinger) override;
    void OnMusicRequest(const MusicTrack* track) override;

private:
    void Begin() override;
    void OnStingerFinished();

    const MusicTrack* loop_;
    const MusicTrack* stinger_;
    Ref<TrackPlayer> stingerPlayer_;
    Ref<TrackPlayer> loopPlayer_;
};

} // namespace Velmora::RilletTools
