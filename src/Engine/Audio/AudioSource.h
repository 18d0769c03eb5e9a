#pragma once

#include "Engine/Audio/Mixer.h"
#include "Engine/Core/Component.h"

namespace Velmora {

class AudioClip;

/// Plays one clip on a bus, outside the authored events: for players that schedule clips themselves.
class AudioSource : public MonoBehaviour {
public:
    AudioClip* clip = nullptr;
    bool loop = false;
    bool playOnAwake = false;
    /// The bus it plays on, "bus:/" when empty.
    std::string bus = "bus:/";

    float Volume() const { return volume_; }
    /// Takes effect at once, also while it plays.
    void SetVolume(float volume);

    /// From the start of the clip.
    void Play();
    /// At `clockTime` on the mix clock (Audio::Clock), to the sample where the output allows.
    void PlayScheduled(double clockTime);
    void Stop();
    /// True from Play (or PlayScheduled) until the clip ends or it is stopped.
    bool IsPlaying() const;
    /// Seconds into the clip.
    float Time() const;

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Push();

    float volume_ = 1;
    float pitch_ = 1;
    Mixer::SourceId source_;
    bool hasSource_ = false;
};

} // namespace Velmora
