/*
 * Drives one pooled audio source through play, fade and release. SetTrack and Despawn both raise
 * playID_, and delayed work remembers the id it began with, so it can tell whether the player has
 * moved on. At most one fade is kept at a time, and a new one starts from the volume the last one
 * reached.
 */
#include "RilletTools/Music/TrackPlayer.h"

#include "Engine/Audio/Audio.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Content/Type.h"
#include "Engine/Pooling/ObjectPool.h"
#include "RilletTools/Common/Timer.h"
#include "RilletTools/Common/Wait.h"
#include "RilletTools/Music/MusicTrack.h"

#include <algorithm>

namespace Velmora::RilletTools {

void TrackPlayer::SetTrack(const MusicTrack* track, bool looped) {
    track_ = track;
    ++playID_;
    audioSource->loop = looped;
    audioSource->clip = track->Clip();
    audioSource->SetVolume(track->Volume());
    audioSource->bus = track->MixerGroup();
}

void TrackPlayer::PlayLooped(const MusicTrack* track) {
    SetTrack(track, true);
    audioSource->Play();
}

void TrackPlayer::PlayLoopedScheduled(const MusicTrack* track, double delay) {
    SetTrack(track, true);
    audioSource->PlayScheduled(Audio::Clock() + delay);
}

void TrackPlayer::PlayOnce(const MusicTrack* track, Callback<> callback) {
    SetTrack(track, false);
    audioSource->Play();
    // Read after SetTrack has raised it. If it is 5 here, a release makes it 6 and the next track
    // 7, so the end of this wait no longer releases the player.
    const int id = playID_;
    Wait::ForSecondsThenDo(track->Duration() + DespawnExtraTime,
                           {this, [this, id, callback] { AfterOneShot(id, callback); }});
}

void TrackPlayer::AfterOneShot(int id, Callback<> callback) {
    // A player already released (faded out or stopped) for a later request is not released twice.
    if (playID_ == id && GetObject().IsActive())
        Despawn();
    // Called even when the player has moved on; the receiver has to judge whether the news still
    // matters to it.
    callback();
}

void TrackPlayer::FadeIn(float time, Callback<> callback) {
    // The source may already be playing at full volume, so it is silenced first; the fade then
    // reads 0 as its start.
    audioSource->SetVolume(0);
    KillFadeRoutineIfAny();
    fadeRoutine_ = StartRoutine(SoundFadeRoutine(track_->Volume(), time, std::move(callback)));
}

void TrackPlayer::FadeOut(float time) {
    const int id = playID_;
    KillFadeRoutineIfAny();
    fadeRoutine_ = StartRoutine(SoundFadeRoutine(0, time, {this, [this, id] { AfterFadeOut(id); }}));
}

void TrackPlayer::AfterFadeOut(int id) {
    if (playID_ == id)
        Despawn();
}

void TrackPlayer::StopInstant() {
    audioSource->Stop();
    Despawn();
}

void TrackPlayer::Despawn() {
    // The fade is stopped before the release, or it would go on changing the volume of a player in
    // the pool.
    KillFadeRoutineIfAny();
    // A released player keeps its id counting, so that callbacks waiting for its last track find it reused.
    ++playID_;
    ObjectPool::Release(GetObject());
}

void TrackPlayer::DespawnWithCheck(int id) {
    if (playID_ == id)
        Despawn();
}

void TrackPlayer::KillFadeRoutineIfAny() {
    if (fadeRoutine_.IsRunning())
        fadeRoutine_.Stop();
    fadeRoutine_ = {};
}

Routine TrackPlayer::SoundFadeRoutine(float target, float duration, Callback<> callback) {
    const float start = audioSource->Volume();
    const Timer timer = Timer::CreateAndStart();
    while (timer.ElapsedSeconds() < duration) {
        // Fading from 0.8 to 0 over 0.5 seconds gives 0.4 after 0.25 seconds. A duration of 0
        // skips the loop, so nothing is divided by zero.
        audioSource->SetVolume(start + (target - start) * std::clamp(timer.ElapsedSeconds() / duration, 0.0f, 1.0f));
        co_await NextFrame();
    }
    audioSource->SetVolume(target);
    // Cleared before the callback, which may call Despawn: that would otherwise stop the very
    // routine it is called from.
    fadeRoutine_ = {};
    if (callback)
        callback();
}

} // namespace Velmora::RilletTools

namespace Velmora {
using RilletTools::TrackPlayer;

VELMORA_TYPE(TrackPlayer, MonoBehaviour) {
    type.Field("audioSource", &TrackPlayer::audioSource);
}
} // namespace Velmora
