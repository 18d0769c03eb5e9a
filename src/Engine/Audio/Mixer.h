#pragma once

#include "Engine/Audio/Audio.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/OrderedMap.h"

#include <memory>
#include <optional>

namespace Velmora {

class AudioBank;
class AudioClip;
class StreamDecoder;
struct AudioEvent;
struct AudioLayer;

/// The sound device, opened on a thread of its own while the window opens and the first scene loads, for the mix of
/// the next engine to start. That mix takes it when it is made, waiting for it if it must, so nothing it plays is
/// late or cut. A device that no mix took is closed with this.
class EarlyAudioOutput {
public:
    /// Into memory unless `live`, as the engine that takes it will mix.
    explicit EarlyAudioOutput(bool live);
    EarlyAudioOutput(const EarlyAudioOutput&) = delete;
    ~EarlyAudioOutput();
    bool Taken() const;

private:
    friend class Mixer;
    struct Opening;
    std::unique_ptr<Opening> opening_;
};

/// The running engine's mix: instances of events, plain sources, buses and the output device. Reached through the
/// functions of Audio.h and the audio components; one per engine.
class Mixer : public Object {
public:
    using Result = Audio::Result;
    /// A plain source: one clip on one bus, driven by an AudioSource component.
    struct SourceId {
        std::uint32_t index = 0;
        std::uint32_t generation = 0;
    };
    struct SourceSettings {
        const AudioClip* clip = nullptr;
        bool loop = false;
        float volume = 1;
        float pitch = 1;
        std::string bus = "bus:/";
    };

    Mixer();
    ~Mixer() override;
    static Mixer& Get();
    /// Null unless this engine has one: for destroy hooks, which must not bring the mix back.
    static Mixer* IfMade();

    // Events.
    Result LoadBank(std::string_view path, Audio::Bank& bank);
    Result GetBank(std::string_view path, Audio::Bank& bank) const;
    Result UnloadBank(const AudioBank* bank);
    Result GetEvent(std::string_view path, Audio::EventDescription& description) const;
    Result CreateInstance(const AudioEvent& event, Audio::EventInstance& instance);
    Result Start(Audio::EventInstance instance);
    Result Stop(Audio::EventInstance instance, Audio::StopMode mode);
    Result Release(Audio::EventInstance instance);
    Result GetState(Audio::EventInstance instance, Audio::PlaybackState& state) const;
    Result GetDescription(Audio::EventInstance instance, Audio::EventDescription& description) const;
    Result SetParameter(Audio::EventInstance instance, std::string_view name, float value, bool ignoreSeekSpeed);
    Result GetParameter(Audio::EventInstance instance, std::string_view name, float& value) const;
    Result SetVolume(Audio::EventInstance instance, float volume);
    Result SetPosition(Audio::EventInstance instance, Vec3 position);
    Result Follow(Audio::EventInstance instance, Ref<Component> component);

    // Buses and parameters.
    bool HasBus(std::string_view path) const;
    float BusVolume(std::string_view path) const;
    void SetBusVolume(std::string_view path, float volume);
    Result SetGlobalParameter(std::string_view name, float value);
    Result GetGlobalParameter(std::string_view name, float& value) const;
    const Audio::ParameterDescription* FindGlobalParameter(std::string_view name) const;

    // Plain sources.
    SourceId CreateSource();
    void DestroySource(SourceId id);
    void Configure(SourceId id, const SourceSettings& settings);
    /// At the mix clock's `at`, or at once when that has passed.
    void Play(SourceId id, double at);
    void StopSource(SourceId id);
    bool IsPlaying(SourceId id) const;
    /// Seconds into the clip.
    float SourceTime(SourceId id) const;

    Vec3 listener;
    double Clock() const { return clock_; }
    int SampleRate() const { return sampleRate_; }
    bool HasOutput() const { return output_ != nullptr; }
    const std::vector<float>& LastMixed() const { return lastMixed_; }
    /// From now on, a mix that is not live is rendered on a thread of its own, at the pace of the stepped clock, as a
    /// sound device mixes on its own thread; the frames' mixes are then no longer kept. For measuring what a frame
    /// costs the game on a device; a mix that is live, or has no output, stays as it is.
    void RenderOnThread();

private:
    struct Voice;
    struct Instance;
    struct Source;
    struct Output;
    friend class EarlyAudioOutput;

    Instance* Find(Audio::EventInstance instance);
    const Instance* Find(Audio::EventInstance instance) const;
    Source* Find(SourceId id);
    const Source* Find(SourceId id) const;
    /// Under the snapshots of this frame's update.
    float EffectiveBusVolume(std::string_view path) const;
    float ParameterValue(const Instance& instance, const std::string& name) const;
    void Wake(Instance& instance);
    bool Waits(const Instance& instance) const;
    void SeekParameters(Instance& instance, float delta);

    void Update();
    void StartPending(double until);
    void StartStream(Voice& voice);
    /// Queues the pieces decoded for a streamed voice into its buffers that are free, and plays it if it stopped.
    void QueuePieces(Voice& voice);
    /// Gives each streamed voice new pieces for those it has played, and its buffers back once it has ended.
    void RefillStreams();
    void UpdateInstance(Instance& instance, float delta);
    void UpdateSource(Source& source);
    void ApplyVoice(Voice& voice, float gain, float pan);
    void Mix(double seconds);

    std::unique_ptr<Output> output_;
    /// Made for the first streamed voice; it outlives every voice.
    std::unique_ptr<StreamDecoder> decoder_;
    std::vector<std::unique_ptr<Instance>> instances_;
    /// In use and with something to do at each update, in the order of their slots: all but the stopped instances
    /// that are silent and wait to be started again or released, such as the sounds of shots that have flown.
    std::vector<Instance*> busy_;
    /// The snapshot events in use, gathered at the start of each update.
    std::vector<const Instance*> snapshots_;
    std::vector<std::unique_ptr<Source>> sources_;
    std::vector<const AudioBank*> banks_;
    OrderedMap<std::string, float> busVolumes_;
    OrderedMap<std::string, float> globalParameters_;
    double clock_ = 0;
    int sampleRate_ = 48000;
    std::vector<float> lastMixed_;
};

} // namespace Velmora
