#pragma once

#include "Engine/Audio/Audio.h"
#include "Engine/Content/Asset.h"
#include "Engine/Core/Curve.h"
#include "Engine/Core/OrderedMap.h"

namespace Velmora {

class AudioClip;

/// One sound of an event. Layers play together.
struct AudioLayer {
    AudioClip* clip = nullptr;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    /// Seconds after the event starts.
    float delay = 0;
    /// When named, the layer's volume is also `volumeByParameter` at that parameter's value (the event's own
    /// parameters first, then the global ones).
    std::string parameter;
    AnimationCurve volumeByParameter;
};

/// What a designer authors for one event or snapshot.
struct AudioEvent {
    /// "event:/Music/Title" or "snapshot:/MusicActive".
    std::string path;
    OrderedMap<std::string, std::string> properties;
    std::string bus = "bus:/";
    std::vector<AudioLayer> layers;
    /// Parameters of each instance.
    std::vector<Audio::ParameterDescription> parameters;
    float volume = 1;
    /// Seconds; a stop that allows fading takes this long.
    float fadeOut = 0;
    /// Heard from the instance's position, fading from full at `minDistance` to silent at `maxDistance`.
    bool spatial = false;
    float minDistance = 1;
    float maxDistance = 20;
    /// For a snapshot: the volume that each bus takes while it plays.
    OrderedMap<std::string, float> busVolumes;

    const class AudioBank* bank = nullptr;

    bool IsSnapshot() const { return path.starts_with("snapshot:/"); }
    /// Infinite when a layer loops.
    float Length() const;
};

struct BusSettings {
    std::string path;
    float volume = 1;
};

/// A file of events: content/audio/banks/Master.json is "bank:/Master".
class AudioBank : public Asset {
public:
    std::vector<AudioEvent> events;
    std::vector<BusSettings> buses;
    std::vector<Audio::ParameterDescription> parameters;

    void OnLoaded() override;
    void Check(LoadContext& context) const override;

    /// "bank:/Master" -> "audio/banks/Master".
    static std::string ContentPathOf(std::string_view bankPath);
};

} // namespace Velmora
