/*
 * Passes game code's audio calls on to the one mixer and turns its handles into authored data. An
 * instance holds just an index and a generation, so the mixer judges each call on it; a
 * description or bank holds a pointer to loaded data and is checked for null here; a bus holds
 * only its path. To play, a path is looked up as a description, the description makes an instance,
 * and the instance is started and released through the mixer. Lookups answered here write their
 * out parameter only on success, so a failed call leaves the caller's value as it was.
 */
#include "Engine/Audio/Audio.h"

#include "Engine/Audio/AudioBank.h"
#include "Engine/Audio/Mixer.h"

namespace Velmora::Audio {

// The switch has no default label, so a compiler can warn when a new enumerator lacks a case. The
// return after it serves values outside the enum.
std::string_view ResultName(Result result) {
    switch (result) {
    case Result::Ok:
        return "OK";
    case Result::NotFound:
        return "NOT_FOUND";
    case Result::InvalidHandle:
        return "INVALID_HANDLE";
    case Result::InvalidParameter:
        return "INVALID_PARAMETER";
    case Result::NotLoaded:
        return "NOT_LOADED";
    }
    return "UNKNOWN";
}

std::string_view PlaybackStateName(PlaybackState state) {
    switch (state) {
    case PlaybackState::Playing:
        return "PLAYING";
    case PlaybackState::Sustaining:
        return "SUSTAINING";
    case PlaybackState::Stopped:
        return "STOPPED";
    case PlaybackState::Starting:
        return "STARTING";
    case PlaybackState::Stopping:
        return "STOPPING";
    }
    return "UNKNOWN";
}

// Instances.

bool EventInstance::IsValid() const {
    // The state is thrown away: what counts is whether the mixer could give one for this handle.
    PlaybackState state;
    return Mixer::Get().GetState(*this, state) == Result::Ok;
}

Result EventInstance::Start() const {
    return Mixer::Get().Start(*this);
}

Result EventInstance::Stop(StopMode mode) const {
    return Mixer::Get().Stop(*this, mode);
}

Result EventInstance::Release() const {
    return Mixer::Get().Release(*this);
}

Result EventInstance::GetPlaybackState(PlaybackState& state) const {
    return Mixer::Get().GetState(*this, state);
}

Result EventInstance::GetDescription(EventDescription& description) const {
    return Mixer::Get().GetDescription(*this, description);
}

Result EventInstance::SetParameter(std::string_view name, float value, bool ignoreSeekSpeed) const {
    return Mixer::Get().SetParameter(*this, name, value, ignoreSeekSpeed);
}

Result EventInstance::GetParameter(std::string_view name, float& value) const {
    return Mixer::Get().GetParameter(*this, name, value);
}

Result EventInstance::SetVolume(float volume) const {
    return Mixer::Get().SetVolume(*this, volume);
}

Result EventInstance::SetPosition(Vec3 position) const {
    return Mixer::Get().SetPosition(*this, position);
}

Result EventInstance::Follow(Ref<Component> component) const {
    return Mixer::Get().Follow(*this, std::move(component));
}

// Descriptions.

Result EventDescription::GetPath(std::string& path) const {
    if (!event_)
        return Result::InvalidHandle;
    path = event_->path;
    return Result::Ok;
}

Result EventDescription::GetUserProperty(std::string_view name, std::string& value) const {
    if (!event_)
        return Result::InvalidHandle;
    // A null description and an unknown name give different results, so a caller can tell a bad
    // handle from an event without that note.
    const std::string* found = event_->properties.Find(name);
    if (!found)
        return Result::NotFound;
    value = *found;
    return Result::Ok;
}

Result EventDescription::CreateInstance(EventInstance& instance) const {
    if (!event_)
        return Result::InvalidHandle;
    return Mixer::Get().CreateInstance(*event_, instance);
}

// A null description counts zero parameters, so a loop from 0 to the count does nothing for it.
int EventDescription::ParameterCount() const {
    return event_ ? static_cast<int>(event_->parameters.size()) : 0;
}

Result EventDescription::GetParameter(int index, ParameterDescription& parameter) const {
    if (!event_)
        return Result::InvalidHandle;
    // The range is tested while the index is still signed, since -1 would turn into a huge number
    // in the cast below. With two parameters, 0 and 1 pass and 2 gives InvalidParameter.
    if (index < 0 || index >= ParameterCount())
        return Result::InvalidParameter;
    parameter = event_->parameters[static_cast<std::size_t>(index)];
    return Result::Ok;
}

bool EventDescription::IsSnapshot() const {
    return event_ && event_->IsSnapshot();
}

float EventDescription::Length() const {
    return event_ ? event_->Length() : 0.0f;
}

// Banks and buses.

Result Bank::GetEventList(std::vector<EventDescription>& events) const {
    if (!bank_)
        return Result::InvalidHandle;
    // The list is replaced, not added to. The descriptions put into it point at elements of the
    // bank's own vector, so they hold only while that vector is neither resized nor destroyed.
    events.clear();
    for (const AudioEvent& event : bank_->events) {
        EventDescription description;
        description.event_ = &event;
        events.push_back(description);
    }
    return Result::Ok;
}

Result Bank::GetPath(std::string& path) const {
    if (!bank_)
        return Result::InvalidHandle;
    // The path is put together from the asset's name: a bank named "Master" gives "bank:/Master".
    path = "bank:/" + bank_->Name();
    return Result::Ok;
}

Result Bank::Unload() const {
    return bank_ ? Mixer::Get().UnloadBank(bank_) : Result::InvalidHandle;
}

Result Bus::SetVolume(float volume) const {
    // Only an empty path is refused here; whether the bus exists was settled when GetBus filled
    // the handle.
    if (!IsValid())
        return Result::InvalidHandle;
    Mixer::Get().SetBusVolume(path_, volume);
    return Result::Ok;
}

// The system.

Result LoadBank(std::string_view path, Bank& bank) {
    return Mixer::Get().LoadBank(path, bank);
}

Result GetBank(std::string_view path, Bank& bank) {
    return Mixer::Get().GetBank(path, bank);
}

Result GetEvent(std::string_view path, EventDescription& description) {
    return Mixer::Get().GetEvent(path, description);
}

Result CreateInstance(std::string_view eventPath, EventInstance& instance) {
    // A failed lookup is handed back unchanged, and `instance` is not touched then.
    EventDescription description;
    const Result found = GetEvent(eventPath, description);
    return found == Result::Ok ? description.CreateInstance(instance) : found;
}

Result GetBus(std::string_view path, Bus& bus) {
    // The path is stored only for a bus that the mixer knows, so a default handle stays empty, and
    // thus invalid, after a failed lookup.
    if (!Mixer::Get().HasBus(path))
        return Result::NotFound;
    bus.path_ = std::string(path);
    return Result::Ok;
}

Result SetGlobalParameter(std::string_view name, float value) {
    return Mixer::Get().SetGlobalParameter(name, value);
}

Result GetGlobalParameter(std::string_view name, float& value) {
    return Mixer::Get().GetGlobalParameter(name, value);
}

Result GetGlobalParameterDescription(std::string_view name, ParameterDescription& description) {
    const ParameterDescription* found = Mixer::Get().FindGlobalParameter(name);
    if (!found)
        return Result::NotFound;
    // The caller gets a copy, so it holds no pointer into the mixer's data.
    description = *found;
    return Result::Ok;
}

// The position is set before the start, so the sound does not begin at another place. Releasing
// straight after the start does not cut it off, because a released instance is freed only once it
// has stopped. The result is that of the creation if it fails, otherwise that of the release.
Result PlayOneShot(std::string_view eventPath, Vec3 position) {
    EventInstance instance;
    if (const Result created = CreateInstance(eventPath, instance); created != Result::Ok)
        return created;
    instance.SetPosition(position);
    instance.Start();
    return instance.Release();
}

void SetListenerPosition(Vec3 position) {
    Mixer::Get().listener = position;
}

Vec3 ListenerPosition() {
    return Mixer::Get().listener;
}

double Clock() {
    return Mixer::Get().Clock();
}

int SampleRate() {
    return Mixer::Get().SampleRate();
}

bool HasOutput() {
    return Mixer::Get().HasOutput();
}

const std::vector<float>& LastMixed() {
    return Mixer::Get().LastMixed();
}

} // namespace Velmora::Audio
