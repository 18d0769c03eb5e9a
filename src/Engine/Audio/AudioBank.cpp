/*
 * Maps the JSON fields of a sound bank onto its structs and readies a loaded bank for use. The
 * type blocks tie each content key to a member; OnLoaded then gives the events a pointer back to
 * their bank. Check compares the names inside one bank with each other and reports what does not
 * fit, without changing the bank.
 */
#include "Engine/Audio/AudioBank.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Content/Type.h"

#include <unordered_set>

namespace Velmora {

VELMORA_TYPE(Audio::ParameterDescription) {
    type.Field("name", &Audio::ParameterDescription::name);
    type.Field("minimum", &Audio::ParameterDescription::minimum);
    type.Field("maximum", &Audio::ParameterDescription::maximum);
    // The key differs from the member's name because `default` is a C++ keyword.
    type.Field("default", &Audio::ParameterDescription::defaultValue);
    type.Field("seekSpeed", &Audio::ParameterDescription::seekSpeed);
}

VELMORA_TYPE(AudioLayer) {
    type.Field("clip", &AudioLayer::clip);
    type.Field("volume", &AudioLayer::volume);
    type.Field("pitch", &AudioLayer::pitch);
    type.Field("loop", &AudioLayer::loop);
    type.Field("delay", &AudioLayer::delay);
    type.Field("parameter", &AudioLayer::parameter);
    type.Field("volumeByParameter", &AudioLayer::volumeByParameter);
}

VELMORA_TYPE(AudioEvent) {
    // Only the path is required; the other members have initialisers in the struct. `bank` is not
    // a content field, as OnLoaded sets it.
    type.Field("path", &AudioEvent::path).Required();
    type.Field("properties", &AudioEvent::properties);
    type.Field("bus", &AudioEvent::bus);
    type.Field("layers", &AudioEvent::layers);
    type.Field("parameters", &AudioEvent::parameters);
    type.Field("volume", &AudioEvent::volume);
    type.Field("fadeOut", &AudioEvent::fadeOut);
    type.Field("spatial", &AudioEvent::spatial);
    type.Field("minDistance", &AudioEvent::minDistance);
    type.Field("maxDistance", &AudioEvent::maxDistance);
    type.Field("busVolumes", &AudioEvent::busVolumes);
}

VELMORA_TYPE(BusSettings) {
    type.Field("path", &BusSettings::path).Required();
    type.Field("volume", &BusSettings::volume);
}

VELMORA_TYPE(AudioBank, Asset) {
    type.Field("events", &AudioBank::events);
    type.Field("buses", &AudioBank::buses);
    type.Field("parameters", &AudioBank::parameters);
}

// A layer ends at its delay plus its clip's length divided by its pitch: a 4-second clip at pitch
// 2 with a delay of 1 ends at 1 + 4 / 2 = 3 seconds. Layers without a clip or with a pitch of 0 or
// less add nothing, which also keeps the division from a zero. An event without layers has length
// 0.
float AudioEvent::Length() const {
    float length = 0;
    for (const AudioLayer& layer : layers) {
        if (layer.loop)
            return Infinity;
        if (layer.clip && layer.pitch > 0)
            length = std::max(length, layer.delay + layer.clip->Length() / layer.pitch);
    }
    return length;
}

void AudioBank::OnLoaded() {
    for (AudioEvent& event : events)
        event.bank = this;
}

void AudioBank::Check(LoadContext& context) const {
    std::unordered_set<std::string> buses_;
    // The root bus need not be listed. It is also the default bus of an event, so a bank that
    // lists no buses can still pass.
    buses_.insert("bus:/");
    for (const BusSettings& bus : buses) {
        if (!bus.path.starts_with("bus:/"))
            context.At("buses").Report(fmt::format("the bus \"{}\" does not start with \"bus:/\"", bus.path));
        // A badly named bus is added all the same, so events that use it do not raise a second
        // report for one mistake.
        buses_.insert(bus.path);
    }
    std::unordered_set<std::string> paths;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const AudioEvent& event = events[i];
        const LoadContext place = context.At("events").At(std::to_string(i));
        if (!event.path.starts_with("event:/") && !event.IsSnapshot())
            place.Report(fmt::format("the path \"{}\" starts with neither \"event:/\" nor \"snapshot:/\"", event.path));
        // `second` is false when the set already held the path, so the first event with a path
        // passes and each later one is reported.
        if (!paths.insert(event.path).second)
            place.Report(fmt::format("a second event has the path \"{}\"", event.path));
        if (!buses_.contains(event.bus))
            place.Report(fmt::format("no bus \"{}\" in this bank", event.bus));
        for (const auto& [bus, volume] : event.busVolumes)
            if (!buses_.contains(bus))
                place.Report(fmt::format("the snapshot names no bus of this bank: \"{}\"", bus));
        for (std::size_t l = 0; l < event.layers.size(); ++l)
            if (!event.layers[l].clip)
                place.At("layers").At(std::to_string(l)).Report("the layer has no clip");
    }
}

// The prefix is optional: "bank:/Master" and "Master" both give "audio/banks/Master".
std::string AudioBank::ContentPathOf(std::string_view bankPath) {
    constexpr std::string_view Prefix = "bank:/";
    if (bankPath.starts_with(Prefix))
        bankPath.remove_prefix(Prefix.size());
    return "audio/banks/" + std::string(bankPath);
}

} // namespace Velmora
