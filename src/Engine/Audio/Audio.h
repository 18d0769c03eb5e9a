#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Event audio. Sound designers author banks (content/audio/banks/NAME.json, named "bank:/NAME") of events
// ("event:/Music/Title"), snapshots ("snapshot:/MusicActive"), buses ("bus:/Music") and global parameters. Game code
// plays an event through an instance, a handle that stays valid until the instance is released and has stopped:
//
//     Audio::EventInstance music;
//     if (Audio::CreateInstance("event:/Music/Title", music) == Audio::Result::Ok) {
//         music.Start();
//         music.Release();   // freed once it stops; the handle works until then
//     }
//
// Calls do not block and never throw for a missing event or a stale handle: they return a Result, which the caller
// may log with ResultName. The mix is brought up to date once a frame, after everything else has run, so a started
// instance reports Starting until then and Playing from the next frame on. Without a sound device everything works
// the same and nothing is heard.
namespace Velmora {
class AudioBank;
class Component;
class Mixer;
struct AudioEvent;
} // namespace Velmora

namespace Velmora::Audio {

enum class Result { Ok, NotFound, InvalidHandle, InvalidParameter, NotLoaded };
std::string_view ResultName(Result result);

enum class PlaybackState { Playing, Sustaining, Stopped, Starting, Stopping };
std::string_view PlaybackStateName(PlaybackState state);

enum class StopMode { AllowFadeOut, Immediate };

struct ParameterDescription {
    std::string name;
    float minimum = 0;
    float maximum = 1;
    float defaultValue = 0;
    /// How fast a set value is approached, in units per second; 0 takes it at once.
    float seekSpeed = 0;
};

class EventDescription;

/// A playing (or ready) copy of an event.
class EventInstance {
public:
    EventInstance() = default;

    /// False once the instance has been released and has stopped.
    bool IsValid() const;
    Result Start() const;
    Result Stop(StopMode mode) const;
    /// Frees the instance as soon as it has stopped.
    Result Release() const;
    Result GetPlaybackState(PlaybackState& state) const;
    Result GetDescription(EventDescription& description) const;
    /// The value is approached at the parameter's seek speed, or taken at once with `ignoreSeekSpeed`.
    Result SetParameter(std::string_view name, float value, bool ignoreSeekSpeed = false) const;
    Result GetParameter(std::string_view name, float& value) const;
    Result SetVolume(float volume) const;
    /// Where a spatial event sounds from.
    Result SetPosition(Vec3 position) const;
    /// While it has not stopped, it sounds from the component's position at each update of the mix in which the
    /// component is active and enabled; none follows nothing.
    Result Follow(Ref<Component> component) const;

    bool operator==(const EventInstance&) const = default;

private:
    friend class ::Velmora::Mixer;
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

/// An authored event.
class EventDescription {
public:
    EventDescription() = default;

    bool IsValid() const { return event_ != nullptr; }
    Result GetPath(std::string& path) const;
    /// A designer's note on the event, such as the music id under "name".
    Result GetUserProperty(std::string_view name, std::string& value) const;
    Result CreateInstance(EventInstance& instance) const;
    int ParameterCount() const;
    Result GetParameter(int index, ParameterDescription& parameter) const;
    bool IsSnapshot() const;
    /// The longest of its sounds, in seconds; infinite for a loop.
    float Length() const;

    bool operator==(const EventDescription&) const = default;

private:
    friend class ::Velmora::Mixer;
    friend class Bank;
    const ::Velmora::AudioEvent* event_ = nullptr;
};

class Bank {
public:
    bool IsValid() const { return bank_ != nullptr; }
    Result GetEventList(std::vector<EventDescription>& events) const;
    Result GetPath(std::string& path) const;
    /// Its events stop being found by path.
    Result Unload() const;

    bool operator==(const Bank&) const = default;

private:
    friend class ::Velmora::Mixer;
    const ::Velmora::AudioBank* bank_ = nullptr;
};

/// A group of sounds with one volume; "bus:/" holds them all, "bus:/Music" the music.
class Bus {
public:
    bool IsValid() const { return !path_.empty(); }
    Result SetVolume(float volume) const;

private:
    friend Result GetBus(std::string_view path, Bus& bus);
    std::string path_;
};

/// Loads "bank:/NAME" from content, once. Its events can then be found by path. "bank:/Master" loads by itself.
Result LoadBank(std::string_view path, Bank& bank);
Result GetBank(std::string_view path, Bank& bank);
Result GetEvent(std::string_view path, EventDescription& description);
Result CreateInstance(std::string_view eventPath, EventInstance& instance);
Result GetBus(std::string_view path, Bus& bus);

Result SetGlobalParameter(std::string_view name, float value);
Result GetGlobalParameter(std::string_view name, float& value);
Result GetGlobalParameterDescription(std::string_view name, ParameterDescription& description);

/// Starts and releases an instance at `position`.
Result PlayOneShot(std::string_view eventPath, Vec3 position = {});

/// The point that spatial events are heard from; an AudioListener component sets it each frame.
void SetListenerPosition(Vec3 position);
Vec3 ListenerPosition();

/// Seconds of sound mixed since the engine started; scheduled plays count in it.
double Clock();
int SampleRate();
/// Whether a device is playing the mix (or, in an engine that is not live, rendering it into memory).
bool HasOutput();
/// The stereo samples (left, right, ...) that the last frame mixed. Only an engine that is not live keeps them, unless
/// it renders them on a thread of its own.
const std::vector<float>& LastMixed();

} // namespace Velmora::Audio
