/*
 * Plays a clip through one mixer source, made when settings are first pushed and given back on
 * destruction. While it has none, stopping does nothing and the queries answer false and zero.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Content/Type.h"

namespace Velmora {

VELMORA_TYPE(AudioSource, MonoBehaviour) {
    type.Field("clip", &AudioSource::clip);
    type.Field("loop", &AudioSource::loop);
    type.Field("playOnAwake", &AudioSource::playOnAwake);
    type.Field("bus", &AudioSource::bus);
    type.Field("volume", &AudioSource::volume_).OnChanged(&AudioSource::Push);
    type.Field("pitch", &AudioSource::pitch_).OnChanged(&AudioSource::Push);
}

void AudioSource::Awake() {
    if (playOnAwake)
        Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    // IfMade keeps teardown from making a mixer.
    if (Mixer* mixer = Mixer::IfMade(); mixer && hasSource_)
        mixer->DestroySource(source_);
    hasSource_ = false;
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::max(0.0f, volume);
    Push();
}

void AudioSource::Push() {
    if (!hasSource_) {
        source_ = Mixer::Get().CreateSource();
        hasSource_ = true;
    }
    // The mixer reads volume and bus from these settings each frame; clip and loop reach the voice
    // only when it is played.
    Mixer::Get().Configure(source_, {clip, loop, volume_, pitch_, bus.empty() ? "bus:/" : bus});
}

void AudioSource::Play() {
    PlayScheduled(Audio::Clock());
}

void AudioSource::PlayScheduled(double clockTime) {
    // The mixer builds the voice from the pushed settings, so they go first. A time already past
    // becomes now: 3 at clock 5 starts at 5.
    Push();
    Mixer::Get().Play(source_, clockTime);
}

void AudioSource::Stop() {
    if (hasSource_)
        Mixer::Get().StopSource(source_);
}

bool AudioSource::IsPlaying() const {
    return hasSource_ && Mixer::Get().IsPlaying(source_);
}

float AudioSource::Time() const {
    return hasSource_ ? Mixer::Get().SourceTime(source_) : 0.0f;
}

} // namespace Velmora
