#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Routine.h"

namespace Velmora {
class AudioSource;
}

namespace Velmora::RilletTools {

class MusicTrack;

/// Plays one music track on its audio source, with fades, and goes back to the pool when done. Every new track
/// counts up `PlayId`, so that a delayed release or fade meant for an earlier track leaves a reused player alone.
class TrackPlayer : public MonoBehaviour {
public:
    /// Seconds after a one-shot's end before its player goes back to the pool.
    static constexpr float DespawnExtraTime = 0.1f;

    Ref<AudioSource> audioSource;

    const MusicTrack* Track() const { return track_; }
    int PlayId() const { return playID_; }

    void SetTrack(const MusicTrack* track, bool looped);
    void PlayLooped(const MusicTrack* track);
    /// Starts on the mix clock `delay` seconds from now, to the sample.
    void PlayLoopedScheduled(const MusicTrack* track, double delay);
    /// Plays the track once and calls back once it has ended, whether or not the player was reused meanwhile.
    void PlayOnce(const MusicTrack* track, Callback<> callback);
    void FadeIn(float time, Callback<> callback = {});
    /// Fades to silence and goes back to the pool, unless a new track was set meanwhile.
    void FadeOut(float time);
    void StopInstant();
    void Despawn();
    void DespawnWithCheck(int id);
    void KillFadeRoutineIfAny();

private:
    VELMORA_DESCRIBED;

    Routine SoundFadeRoutine(float target, float duration, Callback<> callback);
    void AfterOneShot(int id, Callback<> callback);
    void AfterFadeOut(int id);

    const MusicTrack* track_ = nullptr;
    RoutineHandle fadeRoutine_;
    int playID_ = 0;
};

} // namespace Velmora::RilletTools
