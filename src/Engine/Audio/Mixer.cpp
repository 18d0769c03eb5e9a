#include "Engine/Audio/Mixer.h"

#include "Engine/Audio/AudioBank.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/StreamDecoder.h"
#include "Engine/Content/Content.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Engine.h"
#include "Engine/Core/Time.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <array>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace Velmora {

using Audio::PlaybackState;
using Audio::Result;
using Audio::StopMode;

namespace {

constexpr int OutputRate = 48000;
constexpr int OutputChannels = 2;
/// Compressed clips longer than this (music, ambience) are decoded a piece at a time as they play, by each voice on
/// its own, so that no frame waits for a whole tune and none is ever held whole; shorter ones are decoded at once
/// when they first play.
constexpr float StreamedAbove = 1.5f;
/// A streamed voice keeps a second queued, three times the longest frame that the engine runs, in pieces short
/// enough that decoding one costs a frame little.
constexpr int StreamPieces = 16;
constexpr float StreamPieceSeconds = 1.0f / StreamPieces;
constexpr std::string_view MasterBus = "bus:/";
/// Loaded with the mix, when content has it; other banks load when asked.
constexpr std::string_view MasterBank = "bank:/Master";

EngineLocal<Mixer> mixer;

/// "bus:/SFX/Steps" -> "bus:/SFX" -> "bus:/" -> "".
std::string_view ParentBus(std::string_view path) {
    if (path.size() <= MasterBus.size())
        return {};
    const std::size_t slash = path.rfind('/');
    return slash < MasterBus.size() ? MasterBus : path.substr(0, slash);
}

bool Streamed(const AudioClip& clip) {
    return clip.IsCompressed() && clip.Length() > StreamedAbove;
}

ALenum FormatOf(const AudioClip& clip) {
    return clip.Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
}

/// A source placed about the listener, where its voice's pan puts it.
ALuint NewSource() {
    ALuint source = 0;
    alGenSources(1, &source);
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    return source;
}

/// A long clip's voice: the pieces decoded for it, and the buffers that its source plays in turn.
struct Stream {
    StreamDecoder::Stream pieces;
    ALuint source = 0;
    std::array<ALuint, StreamPieces> buffers{};
    /// Not queued: waiting for a piece, or kept once the clip has ended.
    std::vector<ALuint> idle;

    Stream() = default;
    Stream(const Stream&) = delete;
    ~Stream() {
        if (source) {
            alSourceStop(source);
            alSourcei(source, AL_BUFFER, 0);
        }
        alDeleteBuffers(StreamPieces, buffers.data());
    }
};

using RenderSamples = void(ALC_APIENTRY*)(ALCdevice*, ALCvoid*, ALCsizei);

/// Renders a device into memory on a thread of its own, as a sound device's own thread mixes: each frame adds what it
/// owes, and the thread renders that in periods while the frame goes on. What it renders is heard by nobody.
class RenderThread {
public:
    RenderThread(ALCdevice* device, RenderSamples render)
        : device_(device), render_(render), period_(static_cast<std::size_t>(Period) * OutputChannels),
          thread_([this] { Run(); }) {}
    RenderThread(const RenderThread&) = delete;
    ~RenderThread() {
        {
            const std::scoped_lock lock(mutex_);
            quit_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }

    void Owe(std::int64_t frames) {
        {
            const std::scoped_lock lock(mutex_);
            owed_ += frames;
        }
        wake_.notify_one();
    }

private:
    /// A sound device's usual period: the device holds its mix no longer than this at a time.
    static constexpr std::int64_t Period = 1024;

    void Run() {
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [&] { return quit_ || owed_ > 0; });
            if (quit_)
                return;
            const std::int64_t frames = std::min(owed_, Period);
            owed_ -= frames;
            lock.unlock();
            render_(device_, period_.data(), static_cast<ALCsizei>(frames));
            lock.lock();
        }
    }

    ALCdevice* device_;
    RenderSamples render_;
    std::vector<float> period_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::int64_t owed_ = 0;
    bool quit_ = false;
    std::thread thread_;
};

} // namespace

/// The device that the mix goes to. An engine that is not live renders into memory, one frame's worth at a time, so
/// that a run sounds the same every time and tests can listen to it; or, once asked, on a thread of its own.
struct Mixer::Output {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    RenderSamples render = nullptr;
    std::unordered_map<const AudioClip*, ALuint> buffers;
    double carriedFrames = 0;
    /// Renders in the background instead of in each frame, once asked.
    std::unique_ptr<RenderThread> renderThread;

    static std::unique_ptr<Output> Open(bool live) {
        auto output = std::make_unique<Output>();
        if (live) {
            output->device = alcOpenDevice(nullptr);
        } else if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
            auto open =
                reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
            output->render = reinterpret_cast<RenderSamples>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
            output->device = open && output->render ? open(nullptr) : nullptr;
        }
        if (!output->device)
            return nullptr;
        // The mix sends nothing to effects: a context made without sends keeps no send state for each of its voices.
        const ALCint device[] = {ALC_MAX_AUXILIARY_SENDS, 0, 0};
        const ALCint loopback[] = {ALC_FORMAT_CHANNELS_SOFT,
                                   ALC_STEREO_SOFT,
                                   ALC_FORMAT_TYPE_SOFT,
                                   ALC_FLOAT_SOFT,
                                   ALC_FREQUENCY,
                                   OutputRate,
                                   ALC_MAX_AUXILIARY_SENDS,
                                   0,
                                   0};
        output->context = alcCreateContext(output->device, live ? device : loopback);
        return output->context ? std::move(output) : nullptr;
    }

    /// On the thread that mixes: the device and context may have been opened on another.
    bool MakeCurrent() const {
        if (!alcMakeContextCurrent(context))
            return false;
        alDistanceModel(AL_NONE);
        return true;
    }

    ~Output() {
        renderThread.reset();
        for (const auto& [clip, buffer] : buffers)
            alDeleteBuffers(1, &buffer);
        // A device opened early and never taken must leave the mix that is current alone.
        if (alcGetCurrentContext() == context)
            alcMakeContextCurrent(nullptr);
        if (context)
            alcDestroyContext(context);
        if (device)
            alcCloseDevice(device);
    }

    ALuint BufferOf(const AudioClip& clip) {
        auto [found, added] = buffers.try_emplace(&clip, 0);
        if (added) {
            alGenBuffers(1, &found->second);
            const auto& samples = clip.Samples();
            alBufferData(found->second, FormatOf(clip), samples.data(),
                         static_cast<ALsizei>(samples.size() * sizeof(samples[0])), clip.SampleRate());
            // The buffer holds a copy.
            clip.ReleaseSamples();
        }
        return found->second;
    }

    /// Whole frames of output in `seconds` of the clock, carrying the fraction left over to the next call.
    std::int64_t FramesIn(double seconds, int sampleRate) {
        const double exact = seconds * sampleRate + carriedFrames;
        const auto frames = static_cast<std::int64_t>(std::floor(exact));
        carriedFrames = exact - static_cast<double>(frames);
        return frames;
    }

    void Render(std::vector<float>& into, std::int64_t frames) {
        const std::size_t at = into.size();
        into.resize(at + static_cast<std::size_t>(frames) * OutputChannels);
        if (frames > 0)
            render(device, into.data() + at, static_cast<ALCsizei>(frames));
    }
};

/// One clip sounding: a layer of an instance, or a plain source.
struct Mixer::Voice {
    const AudioClip* clip = nullptr;
    bool loop = false;
    float pitch = 1;
    /// On the mix clock.
    double startAt = 0;
    bool started = false;
    bool ended = false;
    ALuint source = 0;
    /// Set each frame, before the voice is mixed.
    float gain = 0;
    /// What its source was last given, so that a frame that changes nothing tells the device nothing.
    struct Told {
        float gain = 0;
        float pitch = 0;
        float pan = 0;
        bool operator==(const Told&) const = default;
    };
    std::optional<Told> told;
    /// For a long clip, once it has started and while it can be heard: a silent one, such as an ambience layer of
    /// another place, decodes nothing, and streams again from where its clock has reached once it can be heard.
    std::unique_ptr<Stream> stream;

    float Playhead(double clock) const {
        const double seconds = std::max(0.0, clock - startAt) * pitch;
        const double length = clip ? clip->Length() : 0;
        return static_cast<float>(loop && length > 0 ? std::fmod(seconds, length) : std::min(seconds, length));
    }
    bool HasEnded(double clock) const {
        return ended || !clip || (!loop && (clock - startAt) * pitch >= clip->Length());
    }
};

struct Mixer::Instance {
    std::uint32_t slot = 0;
    std::uint32_t generation = 1;
    bool inUse = false;
    /// Listed among the busy ones.
    bool busy = false;
    const AudioEvent* event = nullptr;
    PlaybackState state = PlaybackState::Stopped;
    bool released = false;
    float volume = 1;
    float envelope = 1;
    Vec3 position;
    /// Whose position it takes while it sounds.
    Ref<Component> follow;
    OrderedMap<std::string, float> parameters;
    /// Where parameters that move at their seek speed are heading.
    OrderedMap<std::string, float> seekTargets;
    std::vector<Voice> voices;
};

struct Mixer::Source {
    std::uint32_t generation = 1;
    bool inUse = false;
    SourceSettings settings;
    bool playing = false;
    Voice voice;
};

struct EarlyAudioOutput::Opening {
    bool live = false;
    std::future<std::unique_ptr<Mixer::Output>> output;
};

namespace {
/// The one waiting to be taken, if any.
EarlyAudioOutput* earlyOutput = nullptr;
} // namespace

EarlyAudioOutput::EarlyAudioOutput(bool live)
    : opening_(new Opening{live, std::async(std::launch::async, &Mixer::Output::Open, live)}) {
    earlyOutput = this;
}

EarlyAudioOutput::~EarlyAudioOutput() {
    if (earlyOutput == this)
        earlyOutput = nullptr;
    if (opening_->output.valid())
        opening_->output.get();
}

bool EarlyAudioOutput::Taken() const {
    return !opening_->output.valid();
}

Mixer::Mixer() {
    const bool live = Engine::Settings().live;
    const bool early = earlyOutput && earlyOutput->opening_->live == live && !earlyOutput->Taken();
    output_ = early ? earlyOutput->opening_->output.get() : Output::Open(live);
    if (output_ && !output_->MakeCurrent())
        output_.reset();
    if (!output_)
        Log::Info("No sound device: the game plays silently");
    Engine::At(Phase::Audio).Subscribe(this, &Mixer::Update);
    Audio::Bank master;
    LoadBank(MasterBank, master);
}

Mixer::~Mixer() {
    if (output_) {
        for (const auto& instance : instances_)
            for (Voice& voice : instance->voices)
                alDeleteSources(1, &voice.source);
        for (const auto& source : sources_)
            alDeleteSources(1, &source->voice.source);
    }
}

Mixer& Mixer::Get() {
    return *mixer;
}

Mixer* Mixer::IfMade() {
    return mixer.IfMade();
}

// Banks.

Result Mixer::LoadBank(std::string_view path, Audio::Bank& bank) {
    if (GetBank(path, bank) == Result::Ok)
        return Result::Ok;
    const std::string contentPath = AudioBank::ContentPathOf(path);
    if (!Content::Exists(contentPath))
        return Result::NotFound;
    const AudioBank* loaded = Content::Load<AudioBank>(contentPath);
    banks_.push_back(loaded);
    for (const Audio::ParameterDescription& parameter : loaded->parameters)
        if (!globalParameters_.Contains(parameter.name))
            globalParameters_[parameter.name] = parameter.defaultValue;
    for (const BusSettings& bus : loaded->buses)
        if (!busVolumes_.Contains(bus.path))
            busVolumes_[bus.path] = bus.volume;
    bank.bank_ = loaded;
    return Result::Ok;
}

Result Mixer::GetBank(std::string_view path, Audio::Bank& bank) const {
    const std::string contentPath = AudioBank::ContentPathOf(path);
    for (const AudioBank* loaded : banks_)
        if (loaded->ContentPath() == contentPath) {
            bank.bank_ = loaded;
            return Result::Ok;
        }
    return Result::NotLoaded;
}

Result Mixer::UnloadBank(const AudioBank* bank) {
    return std::erase(banks_, bank) ? Result::Ok : Result::NotLoaded;
}

Result Mixer::GetEvent(std::string_view path, Audio::EventDescription& description) const {
    for (const AudioBank* bank : banks_)
        for (const AudioEvent& event : bank->events)
            if (event.path == path) {
                description.event_ = &event;
                return Result::Ok;
            }
    return Result::NotFound;
}

// Instances.

Mixer::Instance* Mixer::Find(Audio::EventInstance handle) {
    return const_cast<Instance*>(std::as_const(*this).Find(handle));
}

const Mixer::Instance* Mixer::Find(Audio::EventInstance handle) const {
    if (handle.index_ >= instances_.size())
        return nullptr;
    const Instance& instance = *instances_[handle.index_];
    return instance.inUse && instance.generation == handle.generation_ ? &instance : nullptr;
}

Result Mixer::CreateInstance(const AudioEvent& event, Audio::EventInstance& handle) {
    auto free = std::ranges::find_if(instances_, [](const auto& instance) { return !instance->inUse; });
    if (free == instances_.end()) {
        instances_.push_back(std::make_unique<Instance>());
        free = std::prev(instances_.end());
    }
    Instance& instance = **free;
    // A reused instance gives its sources back and keeps its voices' memory: a short sound played again and again
    // neither allocates nor leaves a source of the output behind.
    std::vector<Voice> voices = std::move(instance.voices);
    if (output_)
        for (Voice& voice : voices)
            if (voice.source)
                alDeleteSources(1, &voice.source);
    voices.clear();
    const std::uint32_t generation = instance.generation;
    const auto slot = static_cast<std::uint32_t>(free - instances_.begin());
    const bool busy = instance.busy;
    instance = Instance{.slot = slot, .generation = generation, .inUse = true, .busy = busy, .event = &event};
    Wake(instance);
    instance.voices = std::move(voices);
    for (const Audio::ParameterDescription& parameter : event.parameters)
        instance.parameters[parameter.name] = parameter.defaultValue;
    handle.index_ = slot;
    handle.generation_ = generation;
    return Result::Ok;
}

void Mixer::Wake(Instance& instance) {
    if (std::exchange(instance.busy, true))
        return;
    const auto at = std::ranges::lower_bound(busy_, instance.slot, {}, &Instance::slot);
    busy_.insert(at, &instance);
}

bool Mixer::Waits(const Instance& instance) const {
    const auto silent = [&](const Voice& voice) {
        return !voice.stream && (!output_ || !voice.clip || (voice.told && voice.told->gain == 0));
    };
    return instance.state == PlaybackState::Stopped && !instance.released && instance.seekTargets.empty() &&
           std::ranges::all_of(instance.voices, silent);
}

Result Mixer::Start(Audio::EventInstance handle) {
    Instance* instance = Find(handle);
    if (!instance)
        return Result::InvalidHandle;
    for (Voice& voice : instance->voices)
        if (output_)
            alSourceStop(voice.source);
    instance->voices.resize(instance->event->layers.size());
    for (std::size_t i = 0; i < instance->voices.size(); ++i) {
        const AudioLayer& layer = instance->event->layers[i];
        Voice& voice = instance->voices[i];
        const ALuint source = voice.source;
        voice = Voice{.clip = layer.clip, .loop = layer.loop, .pitch = layer.pitch, .startAt = clock_ + layer.delay};
        voice.source = source;
        if (output_ && !voice.source)
            voice.source = NewSource();
    }
    instance->state = PlaybackState::Starting;
    instance->envelope = 1;
    Wake(*instance);
    return Result::Ok;
}

Result Mixer::Stop(Audio::EventInstance handle, StopMode mode) {
    Instance* instance = Find(handle);
    if (!instance)
        return Result::InvalidHandle;
    if (instance->state == PlaybackState::Stopped)
        return Result::Ok;
    if (mode == StopMode::AllowFadeOut && instance->event->fadeOut > 0 && instance->state != PlaybackState::Starting) {
        instance->state = PlaybackState::Stopping;
        return Result::Ok;
    }
    instance->state = PlaybackState::Stopped;
    for (Voice& voice : instance->voices) {
        voice.ended = true;
        if (output_)
            alSourceStop(voice.source);
    }
    return Result::Ok;
}

Result Mixer::Release(Audio::EventInstance handle) {
    Instance* instance = Find(handle);
    if (!instance)
        return Result::InvalidHandle;
    instance->released = true;
    Wake(*instance);
    return Result::Ok;
}

Result Mixer::GetState(Audio::EventInstance handle, PlaybackState& state) const {
    const Instance* instance = Find(handle);
    if (!instance)
        return Result::InvalidHandle;
    state = instance->state;
    return Result::Ok;
}

Result Mixer::GetDescription(Audio::EventInstance handle, Audio::EventDescription& description) const {
    const Instance* instance = Find(handle);
    if (!instance)
        return Result::InvalidHandle;
    description.event_ = instance->event;
    return Result::Ok;
}

Result Mixer::SetParameter(Audio::EventInstance handle, std::string_view name, float value, bool ignoreSeekSpeed) {
    Instance* instance = Find(handle);
    if (!instance)
        return Result::InvalidHandle;
    Wake(*instance);
    for (const Audio::ParameterDescription& parameter : instance->event->parameters)
        if (parameter.name == name) {
            const float clamped = std::clamp(value, parameter.minimum, parameter.maximum);
            if (ignoreSeekSpeed || parameter.seekSpeed <= 0) {
                instance->parameters[parameter.name] = clamped;
                instance->seekTargets.Remove(parameter.name);
            } else {
                instance->seekTargets[parameter.name] = clamped;
            }
            return Result::Ok;
        }
    return Result::NotFound;
}

void Mixer::SeekParameters(Instance& instance, float delta) {
    for (const Audio::ParameterDescription& parameter : instance.event->parameters) {
        const float* target = instance.seekTargets.Find(parameter.name);
        if (!target)
            continue;
        float& value = instance.parameters[parameter.name];
        const float step = parameter.seekSpeed * delta;
        value = std::abs(*target - value) <= step ? *target : value + std::copysign(step, *target - value);
        if (value == *target)
            instance.seekTargets.Remove(parameter.name);
    }
}

Result Mixer::GetParameter(Audio::EventInstance handle, std::string_view name, float& value) const {
    const Instance* instance = Find(handle);
    if (!instance)
        return Result::InvalidHandle;
    const float* found = instance->parameters.Find(name);
    if (!found)
        return Result::NotFound;
    value = *found;
    return Result::Ok;
}

Result Mixer::SetVolume(Audio::EventInstance handle, float volume) {
    Instance* instance = Find(handle);
    if (!instance)
        return Result::InvalidHandle;
    instance->volume = std::max(0.0f, volume);
    return Result::Ok;
}

Result Mixer::SetPosition(Audio::EventInstance handle, Vec3 position) {
    Instance* instance = Find(handle);
    if (!instance)
        return Result::InvalidHandle;
    instance->position = position;
    return Result::Ok;
}

Result Mixer::Follow(Audio::EventInstance handle, Ref<Component> component) {
    Instance* instance = Find(handle);
    if (!instance)
        return Result::InvalidHandle;
    instance->follow = std::move(component);
    return Result::Ok;
}

// Buses and parameters.

bool Mixer::HasBus(std::string_view path) const {
    return path == MasterBus || busVolumes_.Contains(path);
}

float Mixer::BusVolume(std::string_view path) const {
    const float* volume = busVolumes_.Find(path);
    return volume ? *volume : 1.0f;
}

void Mixer::SetBusVolume(std::string_view path, float volume) {
    busVolumes_[std::string(path)] = std::max(0.0f, volume);
}

float Mixer::EffectiveBusVolume(std::string_view path) const {
    float volume = 1;
    for (std::string_view bus = path; !bus.empty(); bus = ParentBus(bus)) {
        volume *= BusVolume(bus);
        for (const Instance* instance : snapshots_) {
            if (!instance->inUse || instance->state == PlaybackState::Stopped ||
                instance->state == PlaybackState::Starting)
                continue;
            if (const float* target = instance->event->busVolumes.Find(bus))
                volume *= LerpUnclamped(1.0f, *target, Clamp01(instance->envelope * instance->volume));
        }
    }
    return volume;
}

Result Mixer::SetGlobalParameter(std::string_view name, float value) {
    const Audio::ParameterDescription* parameter = FindGlobalParameter(name);
    if (!parameter)
        return Result::NotFound;
    globalParameters_[parameter->name] = std::clamp(value, parameter->minimum, parameter->maximum);
    return Result::Ok;
}

Result Mixer::GetGlobalParameter(std::string_view name, float& value) const {
    const float* found = globalParameters_.Find(name);
    if (!found)
        return Result::NotFound;
    value = *found;
    return Result::Ok;
}

const Audio::ParameterDescription* Mixer::FindGlobalParameter(std::string_view name) const {
    for (const AudioBank* bank : banks_)
        for (const Audio::ParameterDescription& parameter : bank->parameters)
            if (parameter.name == name)
                return &parameter;
    return nullptr;
}

float Mixer::ParameterValue(const Instance& instance, const std::string& name) const {
    if (const float* own = instance.parameters.Find(name))
        return *own;
    const float* global = globalParameters_.Find(name);
    return global ? *global : 0.0f;
}

// Plain sources.

Mixer::Source* Mixer::Find(SourceId id) {
    return const_cast<Source*>(std::as_const(*this).Find(id));
}

const Mixer::Source* Mixer::Find(SourceId id) const {
    if (id.index >= sources_.size())
        return nullptr;
    const Source& source = *sources_[id.index];
    return source.inUse && source.generation == id.generation ? &source : nullptr;
}

Mixer::SourceId Mixer::CreateSource() {
    auto free = std::ranges::find_if(sources_, [](const auto& source) { return !source->inUse; });
    if (free == sources_.end()) {
        sources_.push_back(std::make_unique<Source>());
        free = std::prev(sources_.end());
        if (output_)
            (*free)->voice.source = NewSource();
    }
    (*free)->inUse = true;
    return {static_cast<std::uint32_t>(free - sources_.begin()), (*free)->generation};
}

void Mixer::DestroySource(SourceId id) {
    if (Source* source = Find(id)) {
        StopSource(id);
        source->inUse = false;
        source->settings = {};
        ++source->generation;
    }
}

void Mixer::Configure(SourceId id, const SourceSettings& settings) {
    if (Source* source = Find(id))
        source->settings = settings;
}

void Mixer::Play(SourceId id, double at) {
    Source* source = Find(id);
    if (!source)
        return;
    if (output_)
        alSourceStop(source->voice.source);
    const ALuint al = source->voice.source;
    source->voice = Voice{.clip = source->settings.clip,
                          .loop = source->settings.loop,
                          .pitch = source->settings.pitch,
                          .startAt = std::max(at, clock_)};
    source->voice.source = al;
    source->playing = source->settings.clip != nullptr;
}

void Mixer::StopSource(SourceId id) {
    if (Source* source = Find(id)) {
        source->playing = false;
        source->voice.ended = true;
        if (output_)
            alSourceStop(source->voice.source);
    }
}

bool Mixer::IsPlaying(SourceId id) const {
    const Source* source = Find(id);
    return source && source->playing;
}

float Mixer::SourceTime(SourceId id) const {
    const Source* source = Find(id);
    return source && source->playing ? source->voice.Playhead(clock_) : 0.0f;
}

// The frame's mix.

void Mixer::Update() {
    const float delta = Time::UnscaledDelta();
    // Every voice's volume asks which snapshots hold its buses down: those are found once a frame, not per voice.
    snapshots_.clear();
    for (const Instance* instance : busy_)
        if (instance->event->IsSnapshot())
            snapshots_.push_back(instance);
    for (Instance* instance : busy_)
        UpdateInstance(*instance, delta);
    for (const auto& source : sources_)
        if (source->inUse)
            UpdateSource(*source);
    RefillStreams();
    Mix(delta);
    for (Instance* instance : busy_) {
        const bool playing = instance->state == PlaybackState::Playing || instance->state == PlaybackState::Stopping;
        const bool allEnded = std::ranges::all_of(instance->voices, [&](const Voice& v) { return v.HasEnded(clock_); });
        // An event without sounds, such as a snapshot, plays until it is stopped.
        if (playing && !instance->voices.empty() && allEnded)
            instance->state = PlaybackState::Stopped;
        if (instance->released && instance->state == PlaybackState::Stopped) {
            for (Voice& voice : instance->voices)
                if (output_)
                    alSourceStop(voice.source);
            instance->inUse = false;
            ++instance->generation;
        }
    }
    std::erase_if(busy_, [&](Instance* instance) {
        const bool idle = !instance->inUse || Waits(*instance);
        instance->busy = !idle;
        return idle;
    });
    for (const auto& source : sources_)
        if (source->inUse && source->playing && source->voice.HasEnded(clock_))
            source->playing = false;
}

void Mixer::UpdateInstance(Instance& instance, float delta) {
    const AudioEvent& event = *instance.event;
    if (instance.state != PlaybackState::Stopped && instance.follow && instance.follow->IsActiveAndEnabled())
        instance.position = instance.follow->Position();
    SeekParameters(instance, delta);
    if (instance.state == PlaybackState::Starting)
        instance.state = PlaybackState::Playing;
    if (instance.state == PlaybackState::Stopping) {
        instance.envelope -= delta / event.fadeOut;
        if (instance.envelope <= 0) {
            instance.envelope = 0;
            instance.state = PlaybackState::Stopped;
            for (Voice& voice : instance.voices)
                voice.ended = true;
        }
    }
    // A stopped instance, such as the sound of a shot that has flown, has ended its voices: they need only be
    // silent, wherever the instance goes.
    if (instance.state == PlaybackState::Stopped) {
        for (Voice& voice : instance.voices)
            ApplyVoice(voice, 0, voice.told ? voice.told->pan : 0);
        return;
    }
    float attenuation = 1;
    float pan = 0;
    if (event.spatial) {
        const float distance = glm::length(Vec2(instance.position) - Vec2(listener));
        attenuation = 1 - InverseLerp(event.minDistance, event.maxDistance, distance);
        pan = std::clamp((instance.position.x - listener.x) / std::max(event.maxDistance, 1e-3f), -1.0f, 1.0f);
    }
    const float gain = event.volume * instance.volume * instance.envelope * attenuation * EffectiveBusVolume(event.bus);
    for (std::size_t i = 0; i < instance.voices.size(); ++i) {
        const AudioLayer& layer = event.layers[i];
        const float byParameter = layer.parameter.empty()
                                      ? 1.0f
                                      : layer.volumeByParameter.Evaluate(ParameterValue(instance, layer.parameter));
        ApplyVoice(instance.voices[i], gain * layer.volume * byParameter, pan);
    }
}

void Mixer::UpdateSource(Source& source) {
    ApplyVoice(source.voice, source.playing ? source.settings.volume * EffectiveBusVolume(source.settings.bus) : 0, 0);
}

void Mixer::ApplyVoice(Voice& voice, float gain, float pan) {
    if (!output_ || !voice.clip)
        return;
    voice.gain = std::max(0.0f, gain);
    const Voice::Told now{.gain = voice.gain, .pitch = std::max(voice.pitch, 0.01f), .pan = pan};
    if (voice.told == now)
        return;
    if (!voice.told || voice.told->gain != now.gain)
        alSourcef(voice.source, AL_GAIN, now.gain);
    if (!voice.told || voice.told->pitch != now.pitch)
        alSourcef(voice.source, AL_PITCH, now.pitch);
    if (!voice.told || voice.told->pan != now.pan)
        alSource3f(voice.source, AL_POSITION, pan, 0, -std::sqrt(1 - pan * pan));
    voice.told = now;
}

void Mixer::StartStream(Voice& voice) {
    std::unique_ptr<AudioClip::Reader> reader = voice.clip->OpenReader();
    if (!reader) {
        voice.ended = true;
        return;
    }
    if (!decoder_)
        decoder_ = std::make_unique<StreamDecoder>();
    const AudioClip& clip = *voice.clip;
    auto stream = std::make_unique<Stream>();
    stream->pieces =
        decoder_->Open(std::move(reader), clip.Channels(), clip.Frames(),
                       static_cast<std::int64_t>(voice.Playhead(clock_) * clip.SampleRate()),
                       static_cast<int>(StreamPieceSeconds * static_cast<float>(clip.SampleRate())), voice.loop);
    stream->source = voice.source;
    alGenBuffers(StreamPieces, stream->buffers.data());
    stream->idle.assign(stream->buffers.begin(), stream->buffers.end());
    alSourcei(voice.source, AL_BUFFER, 0);
    alSourcei(voice.source, AL_LOOPING, AL_FALSE);
    voice.stream = std::move(stream);
    QueuePieces(voice);
}

void Mixer::QueuePieces(Voice& voice) {
    Stream& stream = *voice.stream;
    const AudioClip& clip = *voice.clip;
    // A run that is not live waits for each piece, so that it sounds the same every time; the live game takes those
    // that are ready and the rest in a later frame, while the pieces queued before them play.
    const bool wait = !Engine::Settings().live;
    while (!stream.idle.empty()) {
        const std::span<const std::int16_t> piece = stream.pieces.Next(wait);
        if (piece.empty())
            break;
        const ALuint buffer = stream.idle.back();
        alBufferData(buffer, FormatOf(clip), piece.data(), static_cast<ALsizei>(piece.size_bytes()), clip.SampleRate());
        alSourceQueueBuffers(voice.source, 1, &buffer);
        stream.pieces.Pop();
        stream.idle.pop_back();
    }
    // A source that played everything queued, in a frame longer than the queue, or that had nothing to play yet,
    // plays on.
    ALint state = 0, queued = 0;
    alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
    alGetSourcei(voice.source, AL_BUFFERS_QUEUED, &queued);
    if (state != AL_PLAYING && queued > 0)
        alSourcePlay(voice.source);
}

void Mixer::RefillStreams() {
    if (!output_)
        return;
    const auto refill = [&](Voice& voice) {
        if (!voice.started || !voice.clip || !Streamed(*voice.clip))
            return;
        if (voice.HasEnded(clock_) || voice.gain <= 0) {
            voice.stream.reset();
            return;
        }
        if (!voice.stream)
            return StartStream(voice);
        ALint played = 0;
        alGetSourcei(voice.source, AL_BUFFERS_PROCESSED, &played);
        for (; played > 0; --played) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(voice.source, 1, &buffer);
            voice.stream->idle.push_back(buffer);
        }
        QueuePieces(voice);
    };
    for (Instance* instance : busy_)
        std::ranges::for_each(instance->voices, refill);
    for (const auto& source : sources_)
        refill(source->voice);
}

void Mixer::StartPending(double until) {
    const auto start = [&](Voice& voice) {
        if (voice.started || voice.ended || !voice.clip || voice.startAt > until)
            return;
        voice.started = true;
        if (!output_)
            return;
        if (Streamed(*voice.clip)) {
            if (voice.gain > 0)
                StartStream(voice);
            return;
        }
        alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(output_->BufferOf(*voice.clip)));
        alSourcei(voice.source, AL_LOOPING, voice.loop ? AL_TRUE : AL_FALSE);
        alSourcef(voice.source, AL_SEC_OFFSET, voice.Playhead(clock_));
        alSourcePlay(voice.source);
    };
    for (Instance* instance : busy_)
        if (instance->state != PlaybackState::Stopped && instance->state != PlaybackState::Starting)
            for (Voice& voice : instance->voices)
                start(voice);
    for (const auto& source : sources_)
        if (source->inUse && source->playing)
            start(source->voice);
}

void Mixer::RenderOnThread() {
    if (output_ && output_->render && !output_->renderThread)
        output_->renderThread = std::make_unique<RenderThread>(output_->device, output_->render);
}

void Mixer::Mix(double seconds) {
    const double end = clock_ + seconds;
    if (!output_ || !output_->render || output_->renderThread) {
        // A device plays on by itself; only its starts are ours.
        StartPending(end);
        if (output_ && output_->renderThread)
            output_->renderThread->Owe(output_->FramesIn(seconds, sampleRate_));
        clock_ = end;
        return;
    }
    // Rendered in pieces that end where a voice is due, so that a scheduled start lands on its sample.
    lastMixed_.clear();
    while (true) {
        double next = end;
        const auto consider = [&](const Voice& voice) {
            if (!voice.started && !voice.ended && voice.clip && voice.startAt > clock_ && voice.startAt < next)
                next = voice.startAt;
        };
        for (const Instance* instance : busy_)
            if (instance->state == PlaybackState::Playing)
                std::ranges::for_each(instance->voices, consider);
        for (const auto& source : sources_)
            if (source->inUse && source->playing)
                consider(source->voice);
        StartPending(clock_);
        output_->Render(lastMixed_, output_->FramesIn(next - clock_, sampleRate_));
        clock_ = next;
        if (next >= end)
            break;
    }
}

} // namespace Velmora
