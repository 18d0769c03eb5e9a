/*
 * Runs the music as states that hand track players on to one another. The machine passes a request
 * to its current state, which fades out or stops its own players and exits to a new state, whose
 * Begin spawns what it needs. When a fade-in or a stinger ends, the looping player itself is
 * handed to SingleTrackPlayingState, so the sound is not restarted. Music starts in NoMusicState,
 * and no state leads back to it.
 */
#include "RilletTools/Music/MusicStates.h"

#include "Engine/Pooling/ObjectPool.h"
#include "RilletTools/Music/MusicManager.h"
#include "RilletTools/Music/MusicManagerInternal.h"
#include "RilletTools/Music/MusicManagerSettings.h"
#include "RilletTools/Music/MusicTrack.h"
#include "RilletTools/Music/TrackPlayer.h"

namespace Velmora::RilletTools {

namespace {
/// Forwards to the current state, pinned for the call.
template <class Call>
void Forward(const std::shared_ptr<MusicState>& current, Call call) {
    // CurrentState returns a reference to the machine's own pointer, which a transition overwrites
    // in mid-call. The copy keeps the old state alive until its method returns. Before the machine
    // has begun the pointer is empty and the request is dropped.
    if (const std::shared_ptr<MusicState> state = current)
        call(*state);
}
} // namespace

void MusicStateMachine::OnMusicRequest(const MusicTrack* track) {
    Forward(CurrentState(), [&](MusicState& state) { state.OnMusicRequest(track); });
}

void MusicStateMachine::OnMusicRequestWithStinger(const MusicTrack* track, const MusicTrack* stinger) {
    Forward(CurrentState(), [&](MusicState& state) { state.OnMusicRequestWithStinger(track, stinger); });
}

void MusicStateMachine::OnInitializeMusicManager() {
    Forward(CurrentState(), [](MusicState& state) { state.OnInitializeMusicManager(); });
}

std::shared_ptr<MusicState> MusicStateMachine::DefaultState() {
    return std::make_shared<NoMusicState>();
}

// Players hang under the manager's object, which is kept between scenes, so a loop can go on
// through a scene change.
Ref<TrackPlayer> MusicState::SpawnNewPlayer() const {
    const Ref<MusicManager>& facade = Music().Facade();
    return ObjectPool::Spawn(Music().Settings().trackPlayerTemplate, {.parent = Ref<SceneObject>(facade->GetObject())});
}

float MusicState::FadeTime() const {
    return Music().DefaultFadeTime();
}

void NoMusicState::OnMusicRequest(const MusicTrack* track) {
    const Ref<TrackPlayer> player = SpawnNewPlayer();
    // Nothing plays yet that the loop would have to cross with, so it starts at the track's own
    // volume without a fade.
    player->PlayLooped(track);
    ExitTo(std::make_shared<SingleTrackPlayingState>(player));
}

void NoMusicState::OnMusicRequestWithStinger(const MusicTrack* track, const MusicTrack* stinger) {
    ExitTo(std::make_shared<RunningStingerState>(track, stinger));
}

void NoMusicState::OnInitializeMusicManager() {
    const MusicManagerSettings& settings = Music().Settings();
    // Without a starting track nothing plays, even when a starting stinger is set.
    if (!settings.startingTrack)
        return;
    if (settings.startStinger)
        OnMusicRequestWithStinger(settings.startingTrack, settings.startStinger);
    else
        OnMusicRequest(settings.startingTrack);
}

void FadeInState::Begin() {
    player_ = SpawnNewPlayer();
    player_->PlayLooped(track_);
    // FadeIn has to follow PlayLooped, which sets the track whose volume the fade aims for and
    // would otherwise undo the silent start.
    player_->FadeIn(FadeTime(), {player_, [this, pin = Pin()] { OnFadeInOver(); }});
}

void FadeInState::OnFadeInOver() {
    ExitTo(std::make_shared<SingleTrackPlayingState>(player_));
}

void FadeInState::OnMusicRequest(const MusicTrack* track) {
    if (track == track_)
        return;
    // FadeOut also ends a fade-in still running, so OnFadeInOver is not called, and the player
    // releases itself once silent.
    player_->FadeOut(FadeTime());
    ExitTo(std::make_shared<FadeInState>(track));
}

void FadeInState::OnMusicRequestWithStinger(const MusicTrack* track, const MusicTrack* stinger) {
    if (track == track_)
        return;
    player_->StopInstant();
    ExitTo(std::make_shared<RunningStingerState>(track, stinger));
}

void SingleTrackPlayingState::OnMusicRequest(const MusicTrack* track) {
    if (track == p_->Track())
        return;
    p_->FadeOut(FadeTime());
    ExitTo(std::make_shared<FadeInState>(track));
}

void SingleTrackPlayingState::OnMusicRequestWithStinger(const MusicTrack* track, const MusicTrack* stinger) {
    if (track == p_->Track())
        return;
    // The old loop is cut, not faded, so that the stinger opens alone.
    p_->StopInstant();
    ExitTo(std::make_shared<RunningStingerState>(track, stinger));
}

void RunningStingerState::Begin() {
    stingerPlayer_ = SpawnNewPlayer();
    loopPlayer_ = SpawnNewPlayer();
    stingerPlayer_->PlayOnce(stinger_, {stingerPlayer_, [this, pin = Pin()] { OnStingerFinished(); }});
    // With a stinger of 4 seconds the loop is heard from second 4, while OnStingerFinished comes
    // at about 4.1, after the player's extra time. Until then this state holds both players.
    loopPlayer_->PlayLoopedScheduled(loop_, stinger_->Duration());
}

void RunningStingerState::OnStingerFinished() {
    // The wait goes on when a request leaves this state early; the late call then finds another
    // state current, and ExitTo does nothing.
    ExitTo(std::make_shared<SingleTrackPlayingState>(loopPlayer_));
}

void RunningStingerState::OnMusicRequest(const MusicTrack* track) {
    if (track == loop_)
        return;
    stingerPlayer_->FadeOut(FadeTime());
    // The loop's player must be let go too, whether it is still waiting for its start or already
    // sounding.
    loopPlayer_->FadeOut(FadeTime());
    ExitTo(std::make_shared<FadeInState>(track));
}

void RunningStingerState::OnMusicRequestWithStinger(const MusicTrack* track, const MusicTrack* stinger) {
    if (track == loop_)
        return;
    stingerPlayer_->StopInstant();
    loopPlayer_->StopInstant();
    ExitTo(std::make_shared<RunningStingerState>(track, stinger));
}

} // namespace Velmora::RilletTools
