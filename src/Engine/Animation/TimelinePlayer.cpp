/*
 * Runs a timeline as a component: Play builds a mixer per unmuted track and a behaviour per clip,
 * Step moves the playhead and hands each mixer its inputs, and Stop tears them down again.
 * `built_` says whether those objects exist and is separate from `playing_`, because Evaluate can
 * build them without a play. Mixers and callbacks may stop the player from inside a call, so flags
 * change before callbacks run and the loops check them again.
 */
#include "Engine/Animation/TimelinePlayer.h"

#include "Engine/Animation/AnimationSystem.h"
#include "Engine/Animation/ClipBinding.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"

namespace Velmora {

VELMORA_TYPE(TimelinePlayer, Component) {
    type.Field("timeline", &TimelinePlayer::timeline);
    type.Field("playOnAwake", &TimelinePlayer::playOnAwake);
    type.Field("wrap", &TimelinePlayer::wrap);
    type.Field("unscaledTime", &TimelinePlayer::unscaledTime);
    type.Field("bindings", &TimelinePlayer::bindings);
    type.Field("references", &TimelinePlayer::references);
    type.Field("played", &TimelinePlayer::played);
    type.Field("stopped", &TimelinePlayer::stopped);
    // Play is overloaded, so the cast picks the version without arguments.
    type.Method("Play", static_cast<void (TimelinePlayer::*)()>(&TimelinePlayer::Play));
    type.Method("Stop", &TimelinePlayer::Stop);
    type.Method("Pause", &TimelinePlayer::Pause);
    type.Method("Resume", &TimelinePlayer::Resume);
}

TimelinePlayer::TimelinePlayer() = default;
TimelinePlayer::~TimelinePlayer() = default;

void TimelinePlayer::Awake() {
    if (playOnAwake)
        Play();
}

void TimelinePlayer::OnDisable() {
    Stop();
}

void TimelinePlayer::OnDestroy() {
    Stop();
    AnimationSystem::Get().Remove(*this);
}

void TimelinePlayer::Play() {
    // Playing again during a play only lifts a pause; the playhead stays where it is.
    if (playing_) {
        Resume();
        return;
    }
    if (!timeline) {
        Log::Warning("{}: there is no timeline to play", GetObject().Path());
        return;
    }
    // An earlier Evaluate may have built a graph outside any play. Its mixers must hear
    // OnPlayableDestroy before new ones take over their objects.
    DestroyGraph();
    Build();
    playing_ = true;
    paused_ = false;
    ending_ = false;
    // Makes the first Step evaluate the starting time without moving on. `time_` is not reset
    // here, so a SetTime made before Play chooses where the play starts.
    firstFrame_ = true;
    rootSpeed_ = 1;
    AnimationSystem::Get().Add(*this);
    InvokeGuarded(played);
}

void TimelinePlayer::Play(TimelineAsset& asset) {
    // Comes before the change of timeline because `tracks_` points into the old one, and because
    // Play would otherwise only resume.
    Stop();
    timeline = &asset;
    Play();
}

void TimelinePlayer::Stop() {
    // The flags are cleared before the mixers are told, so a nested Stop finds no play and
    // `stopped` is invoked once.
    const bool wasPlaying = playing_;
    playing_ = paused_ = ending_ = false;
    DestroyGraph();
    time_ = 0;
    if (wasPlaying)
        InvokeGuarded(stopped);
}

void TimelinePlayer::Pause() {
    if (playing_)
        paused_ = true;
}

void TimelinePlayer::Resume() {
    paused_ = false;
}

void TimelinePlayer::SetTime(float seconds) {
    time_ = std::max(seconds, 0.0f);
    // A play that had reached its end carries on from the new time instead of stopping at the next
    // Step.
    ending_ = false;
}

float TimelinePlayer::Duration() const {
    return timeline ? timeline->Duration() : 0.0f;
}

void TimelinePlayer::Evaluate() {
    if (!built_)
        Build();
    // A step of 0 shows the current time without moving it, whether or not the timeline is
    // playing.
    EvaluateTracks(0);
}

void TimelinePlayer::Check(LoadContext& context) const {
    if (!timeline)
        return;
    std::vector<std::string> trackNames;
    for (const auto& track : timeline->tracks)
        if (track)
            trackNames.push_back(track->name);
    // A binding is matched to its track by name, so a misspelt one would leave that track without
    // an object.
    for (const auto& [name, bound] : bindings)
        if (std::ranges::find(trackNames, name) == trackNames.end())
            context.At("bindings").ReportUnknown("track", name, trackNames);
    for (const auto& track : timeline->tracks) {
        const Ref<Object> bound = track ? Binding(track->name) : Ref<Object>();
        const auto* object = dynamic_cast<SceneObject*>(bound.Get());
        const auto* component = dynamic_cast<Component*>(bound.Get());
        const SceneObject* root = object ? object : component ? &component->GetObject() : nullptr;
        // Only animation tracks with a bound object have targets to look for; a null track has an
        // empty binding and is skipped here too.
        if (!root || !dynamic_cast<const AnimationTrack*>(track.get()))
            continue;
        for (const TimelineClip& clip : track->clips)
            if (const auto* asset = dynamic_cast<const AnimationTrackClip*>(clip.asset.get()); asset && asset->clip)
                ClipBinding::CheckTargets(*asset->clip, *root, context);
    }
}

Ref<Object> TimelinePlayer::Binding(std::string_view track) const {
    const Ref<Object>* bound = bindings.Find(track);
    return bound ? *bound : Ref<Object>();
}

Ref<Object> TimelinePlayer::Resolve(std::string_view name) const {
    const Ref<Object>* found = references.Find(name);
    return found ? *found : Ref<Object>();
}

void TimelinePlayer::Step() {
    if (!playing_ || paused_)
        return;
    // The end is spread over two steps: one evaluates the final time, the next stops, so mixers
    // get a frame at the end before they are torn down.
    if (ending_) {
        Stop();
        return;
    }
    const float delta = unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    if (!std::exchange(firstFrame_, false))
        time_ = NextTime(time_, delta * rootSpeed_);
    const float length = Duration();
    // With length 5 and a time of 5.25, a play that does not loop is set to 5 and, under None,
    // stops at the next Step. Clips that end at 5 already have weight 0 there. The length test
    // keeps an empty timeline out of Repeat, so it stays at 0.
    if (time_ >= length) {
        if (wrap == TimelineWrap::Loop && length > 0) {
            time_ = Repeat(time_, length);
        } else {
            time_ = length;
            ending_ = wrap == TimelineWrap::None;
        }
    }
    EvaluateTracks(delta);
}

float TimelinePlayer::NextTime(float from, float step) const {
    float to = from + step;
    if (step <= 0 || !timeline)
        return to;
    // A slow frame must not carry the playhead over a whole clip, or its track would never see it.
    for (const auto& track : timeline->tracks)
        if (track && !track->muted)
            for (const TimelineClip& clip : track->clips)
                if (clip.start > from && clip.End() <= to && clip.duration > 0)
                    to = std::min(to, clip.start);
    return to;
}

void TimelinePlayer::Build() {
    tracks_.clear();
    // Set even without a timeline, so DestroyGraph and Evaluate treat an empty graph like any
    // other.
    built_ = true;
    if (!timeline)
        return;
    for (const auto& track : timeline->tracks) {
        if (!track || track->muted)
            continue;
        TrackPlay play{track.get(), Binding(track->name)};
        play.mixer = track->CreateTrackMixer(*this, play.binding.Get(), static_cast<int>(track->clips.size()));
        // `behaviours` and `inputs` get one entry per clip in the track's order; EvaluateTracks
        // relies on the shared index.
        for (const TimelineClip& clip : track->clips)
            play.behaviours.push_back(clip.asset ? clip.asset->CreatePlayable(*this)
                                                 : std::make_shared<PlayableBehaviour>());
        play.inputs.resize(track->clips.size());
        tracks_.push_back(std::move(play));
    }
}

void TimelinePlayer::EvaluateTracks(float deltaTime) {
    Ref<TimelinePlayer> self(this);
    // ProcessFrame may destroy this player or stop the play, so both are tested before each track.
    for (std::size_t t = 0; t < tracks_.size() && self && built_; ++t) {
        TrackPlay& play = tracks_[t];
        // This copy keeps the mixer alive during its own call, even if that call drops `tracks_`
        // and leaves `play` dangling.
        const std::shared_ptr<TrackMixer> mixer = play.mixer;
        for (std::size_t c = 0; c < play.inputs.size(); ++c) {
            const TimelineClip& clip = play.track->clips[c];
            // Every clip is passed, live or not; before its start the local time is negative and
            // the weight 0.
            play.inputs[c] = {&clip, play.behaviours[c].get(), clip.WeightAt(time_), time_ - clip.start};
        }
        // The mixer may stop the play, which drops the track's own list.
        frameInputs_.assign(play.inputs.begin(), play.inputs.end());
        const TrackFrame frame{*this, play.binding.Get(), frameInputs_, deltaTime};
        Guarded(this, [&] { mixer->ProcessFrame(frame); });
    }
}

void TimelinePlayer::DestroyGraph() {
    if (!built_)
        return;
    // Clearing the flag and moving the tracks out first makes a nested call return at once and
    // leaves this loop a list that no callback can change. Each mixer hears the end before the
    // behaviours of its clips.
    built_ = false;
    const std::vector<TrackPlay> ended = std::move(tracks_);
    tracks_.clear();
    for (const TrackPlay& play : ended) {
        Guarded(this, [&] { play.mixer->OnPlayableDestroy(); });
        for (const auto& behaviour : play.behaviours)
            Guarded(this, [&] { behaviour->OnPlayableDestroy(); });
    }
}

} // namespace Velmora
