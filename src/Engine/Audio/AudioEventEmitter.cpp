/*
 * Turns moments of an object's life into sound: a moment that matches an emitter's setting plays
 * or stops its event, and one that matches a trigger's setting sets a global parameter. An emitter
 * keeps the handle of the instance it started last and sends its requests through it. Each new
 * start hands the previous instance over to the mixer, which frees it once it has stopped. The
 * listener tells the mix where it is heard from.
 */
#include "Engine/Audio/AudioEventEmitter.h"

#include "Engine/Audio/AudioBank.h"
#include "Engine/Audio/Mixer.h"
#include "Engine/Content/Content.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"

namespace Velmora {

VELMORA_TYPE(EmitterParameter) {
    type.Field("name", &EmitterParameter::name);
    type.Field("value", &EmitterParameter::value);
}

VELMORA_TYPE(AudioGameEventHandler, MonoBehaviour) {}

// Content gives the path under the key "event"; the instance and the triggered flag are run-time
// state and are not described.
VELMORA_TYPE(AudioEventEmitter, AudioGameEventHandler) {
    type.Field("event", &AudioEventEmitter::eventPath);
    type.Field("playEvent", &AudioEventEmitter::playEvent);
    type.Field("stopEvent", &AudioEventEmitter::stopEvent);
    type.Field("allowFadeOut", &AudioEventEmitter::allowFadeOut);
    type.Field("triggerOnce", &AudioEventEmitter::triggerOnce);
    type.Field("parameters", &AudioEventEmitter::parameters);
    type.Method("Play", &AudioEventEmitter::Play);
    type.Method("Stop", &AudioEventEmitter::Stop);
}

VELMORA_TYPE(GlobalParameterTrigger, AudioGameEventHandler) {
    type.Field("parameter", &GlobalParameterTrigger::parameter);
    type.Field("value", &GlobalParameterTrigger::value);
    type.Field("triggerEvent", &GlobalParameterTrigger::triggerEvent);
    type.Method("TriggerParameters", &GlobalParameterTrigger::TriggerParameters);
}

VELMORA_TYPE(AudioListener, MonoBehaviour) {
    type.Field("attenuationObject", &AudioListener::attenuationObject);
}

namespace {

constexpr std::string_view BankFolder = "audio/banks";

/// The events that content may name: those of every bank in the bank folder.
std::vector<const AudioEvent*> AuthoredEvents() {
    std::vector<const AudioEvent*> events;
    for (const AudioBank* bank : Content::LoadAll<AudioBank>(BankFolder))
        for (const AudioEvent& event : bank->events)
            events.push_back(&event);
    return events;
}

// Looks at the banks' own parameters, not at those an event declares for its instances.
bool IsAuthoredParameter(std::string_view name) {
    for (const AudioBank* bank : Content::LoadAll<AudioBank>(BankFolder))
        if (std::ranges::find(bank->parameters, name, &Audio::ParameterDescription::name) != bank->parameters.end())
            return true;
    return false;
}

} // namespace

void AudioGameEventHandler::OnDestroy() {
    // Set by OnApplicationQuit, so that closing the game does not set off the sounds meant for
    // destruction.
    if (!quitting_)
        HandleGameEvent(EmitterGameEvent::ObjectDestroy);
}

void AudioEventEmitter::HandleGameEvent(EmitterGameEvent gameEvent) {
    // Both settings of an emitter default to None, which would otherwise match here and play, then
    // stop.
    if (gameEvent == EmitterGameEvent::None)
        return;
    if (gameEvent == playEvent)
        Play();
    if (gameEvent == stopEvent)
        Stop();
}

void AudioEventEmitter::Check(LoadContext& context) const {
    if (eventPath.empty())
        return;
    const std::vector<const AudioEvent*> events = AuthoredEvents();
    const auto found = std::ranges::find(events, eventPath, &AudioEvent::path);
    if (found == events.end()) {
        std::vector<std::string> known;
        for (const AudioEvent* event : events)
            known.push_back(event->path);
        return context.ReportUnknown("audio event", eventPath, known);
    }
    const AudioEvent* event = *found;
    for (const EmitterParameter& parameter : parameters)
        if (std::ranges::find(event->parameters, parameter.name, &Audio::ParameterDescription::name) ==
            event->parameters.end())
            context.Report(fmt::format("the event \"{}\" has no parameter \"{}\"", eventPath, parameter.name));
}

void AudioEventEmitter::Play() {
    if (triggerOnce && hasTriggered_)
        return;
    if (eventPath.empty())
        return;
    // Created before the old instance is touched, so a failure leaves that one sounding and does
    // not use up `triggerOnce`.
    Audio::EventInstance next;
    if (const Audio::Result created = Audio::CreateInstance(eventPath, next); created != Audio::Result::Ok) {
        Log::Warning("{}: cannot play \"{}\" ({})", LogName(), eventPath, Audio::ResultName(created));
        return;
    }
    Stop();
    // The last one fades out where it is.
    instance_.Follow({});
    instance_.Release();
    instance_ = next;
    hasTriggered_ = true;
    for (const EmitterParameter& parameter : parameters)
        instance_.SetParameter(parameter.name, parameter.value);
    // The mix takes the followed position only while the emitter is active and enabled; this gives
    // the instance a place in the other case too.
    instance_.SetPosition(Position());
    instance_.Follow(this);
    instance_.Start();
}

void AudioEventEmitter::Stop() {
    instance_.Stop(allowFadeOut ? Audio::StopMode::AllowFadeOut : Audio::StopMode::Immediate);
}

bool AudioEventEmitter::IsPlaying() const {
    // Stays Stopped when the handle leads to no instance; one that is starting or fading out
    // counts as playing.
    Audio::PlaybackState state = Audio::PlaybackState::Stopped;
    instance_.GetPlaybackState(state);
    return state != Audio::PlaybackState::Stopped;
}

void AudioEventEmitter::SetParameter(std::string_view name, float value, bool ignoreSeekSpeed) {
    const auto found = std::ranges::find(parameters, name, &EmitterParameter::name);
    // The list feeds later instances: with a parameter stored as 1, a call with 3 overwrites it,
    // and a name not yet listed is added.
    if (found != parameters.end())
        found->value = value;
    else
        parameters.push_back({std::string(name), value});
    instance_.SetParameter(name, value, ignoreSeekSpeed);
}

void AudioEventEmitter::OnDestroy() {
    // Asks for an existing mixer, so that teardown does not make one.
    if (!Mixer::IfMade())
        return;
    if (IsPlaying())
        instance_.SetPosition(Position());
    // A sound that plays on destruction is left to finish; any other one ends with its object.
    if (playEvent != EmitterGameEvent::ObjectDestroy)
        Stop();
    // May call Play, which replaces `instance_`: the stop above is for the old instance, while the
    // detaching and release below must act on the new one.
    AudioGameEventHandler::OnDestroy();
    // What sounds on, goes on from where its object was last.
    instance_.Follow({});
    instance_.Release();
}

void GlobalParameterTrigger::HandleGameEvent(EmitterGameEvent gameEvent) {
    if (gameEvent != EmitterGameEvent::None && gameEvent == triggerEvent)
        TriggerParameters();
}

void GlobalParameterTrigger::Check(LoadContext& context) const {
    if (!IsAuthoredParameter(parameter))
        context.Report(fmt::format("no global audio parameter \"{}\" in the banks of {}", parameter, BankFolder));
}

void GlobalParameterTrigger::TriggerParameters() {
    // The mixer searches the banks it has loaded, so a name that Check finds in the folder can
    // still fail here.
    if (const Audio::Result set = Audio::SetGlobalParameter(parameter, value); set != Audio::Result::Ok)
        Log::Warning("{}: cannot set the parameter \"{}\" ({})", LogName(), parameter, Audio::ResultName(set));
}

void AudioListener::LateUpdate() {
    // Distance and pan use x and y alone, so the depth of the chosen object does not change them.
    Audio::SetListenerPosition(attenuationObject ? attenuationObject->Position() : Position());
}

} // namespace Velmora
