/*
 * Starts, keeps or replaces looping ambience events whose handles live in VelmoraAmbiences, not in
 * the players. The base class holds the whole procedure; derived classes choose the slot through
 * the getter and setter and may add work in OnPlay. Players with the same slot therefore control
 * the same loop. OnAwake must have fetched the ambiences before a slot is read or written.
 */
#include "VelmoraGame/Audio/UniqueSoundLoopPlayer.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"
#include "VelmoraGame/Audio/VelmoraAmbiences.h"

#include <algorithm>
#include <cctype>

namespace Velmora::Game {

namespace {
// Empty text is blank too, as all_of holds for an empty range; Play's default argument relies on
// that. Taking unsigned char keeps isspace defined for bytes above 127.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}
} // namespace

void UniqueSoundLoopPlayer::OnAwake() {
    ambiencesRef = VelmoraAmbiences::Instance();
}

void UniqueSoundLoopPlayer::Start() {
    if (autoPlay)
        Play();
}

// Only InvalidHandle counts as stale. Other failures give false and possibly an unfilled
// description, so Play still tests the result of GetPath.
std::pair<bool, Audio::EventDescription> UniqueSoundLoopPlayer::Check(const Audio::EventInstance& instance) {
    Audio::EventDescription description;
    const bool invalid = instance.GetDescription(description) == Audio::Result::InvalidHandle;
    return {invalid, description};
}

void UniqueSoundLoopPlayer::Play(const std::string& eventOverride) {
    if (!IsBlank(eventOverride))
        masterAmbienceEvent = eventOverride;
    const Audio::EventInstance current = GlobalEventInstance();
    const auto [invalid, description] = Check(current);
    std::string path;
    if (invalid) {
        StartEvent();
    } else if (description.GetPath(path) == Audio::Result::Ok) {
        Audio::PlaybackState state = Audio::PlaybackState::Stopped;
        current.GetPlaybackState(state);
        // The event must be written as GetPath reports it; any other spelling looks like a
        // different event and replaces the loop.
        if (path != masterAmbienceEvent) {
            current.Stop(Audio::StopMode::AllowFadeOut);
            // The replaced loop is freed once its fade-out is over.
            current.Release();
            StartEvent();
        } else if (state != Audio::PlaybackState::Playing) {
            // Also covers a loop that is still fading after FadeOut: its handle stays in the slot
            // unreleased, so the same instance is started again.
            current.Start();
        }
    }
    // Reached even when the running loop was kept, so a new scene's settings apply without a
    // restart.
    OnPlay();
}

void UniqueSoundLoopPlayer::StartEvent() {
    Audio::EventInstance instance;
    // On failure the slot keeps its former handle; it is overwritten only once a new instance
    // exists.
    if (const Audio::Result result = Audio::CreateInstance(masterAmbienceEvent, instance);
        result != Audio::Result::Ok) {
        Log::Error("Ambience {} cannot be played: {}", masterAmbienceEvent, Audio::ResultName(result));
        return;
    }
    SetGlobalEventInstance(instance);
    instance.Start();
}

void UniqueSoundLoopPlayer::FadeOut() {
    GlobalEventInstance().Stop(Audio::StopMode::AllowFadeOut);
}

void UniqueSoundLoopPlayer::Stop() {
    GlobalEventInstance().Stop(Audio::StopMode::Immediate);
}

bool UniqueSoundLoopPlayer::IsPlaying() const {
    // Stopped remains if the handle fills in no state, which makes the answer false.
    Audio::PlaybackState state = Audio::PlaybackState::Stopped;
    GlobalEventInstance().GetPlaybackState(state);
    return state == Audio::PlaybackState::Playing;
}

void AmbienceSoundLoopPlayer::OnAwake() {
    // The base call fetches ambiencesRef, which the slot accessors below dereference.
    UniqueSoundLoopPlayer::OnAwake();
    if (parameterDescription_.name.empty() && !parameter.empty())
        Audio::GetGlobalParameterDescription(parameter, parameterDescription_);
}

Audio::EventInstance AmbienceSoundLoopPlayer::GlobalEventInstance() const {
    return ambiencesRef->generalAmbience;
}

void AmbienceSoundLoopPlayer::SetGlobalEventInstance(Audio::EventInstance instance) {
    ambiencesRef->generalAmbience = instance;
}

void AmbienceSoundLoopPlayer::OnPlay() {
    if (parameter.empty())
        return;
    // The enum's number is the parameter value: Fishing is sent as 2.0. The parameter is global,
    // so it needs no instance and is set even if the event failed to start.
    const Audio::Result result = Audio::SetGlobalParameter(parameter, static_cast<float>(location));
    if (result != Audio::Result::Ok)
        Log::Error("The ambience parameter {} cannot be set: {}", parameter, Audio::ResultName(result));
}

Audio::EventInstance RainSoundLoopPlayer::GlobalEventInstance() const {
    return ambiencesRef->rainAmbience;
}

void RainSoundLoopPlayer::SetGlobalEventInstance(Audio::EventInstance instance) {
    ambiencesRef->rainAmbience = instance;
}

Audio::EventInstance ExtraAmbienceSoundLoopPlayer::GlobalEventInstance() const {
    return ambiencesRef->extraAmbience;
}

void ExtraAmbienceSoundLoopPlayer::SetGlobalEventInstance(Audio::EventInstance instance) {
    ambiencesRef->extraAmbience = instance;
}

void ExtraAmbienceSoundLoopPlayer::OnPlay() {
    Log::Info("Started Playing extra ambience");
}

} // namespace Velmora::Game

namespace Velmora {
using Common::SceneComponent;
using Game::AmbienceSoundLoopPlayer;
using Game::ExtraAmbienceSoundLoopPlayer;
using Game::RainSoundLoopPlayer;
using Game::UniqueSoundLoopPlayer;

VELMORA_TYPE(UniqueSoundLoopPlayer, SceneComponent) {
    type.Field("masterAmbienceEvent", &UniqueSoundLoopPlayer::masterAmbienceEvent);
    type.Field("autoPlay", &UniqueSoundLoopPlayer::autoPlay);
    type.Method("FadeOut", &UniqueSoundLoopPlayer::FadeOut);
    type.Method("Stop", &UniqueSoundLoopPlayer::Stop);
}

VELMORA_TYPE(AmbienceSoundLoopPlayer, UniqueSoundLoopPlayer) {
    type.Field("location", &AmbienceSoundLoopPlayer::location);
    type.Field("parameter", &AmbienceSoundLoopPlayer::parameter);
}

VELMORA_TYPE(RainSoundLoopPlayer, UniqueSoundLoopPlayer) {}
VELMORA_TYPE(ExtraAmbienceSoundLoopPlayer, UniqueSoundLoopPlayer) {}
} // namespace Velmora
