/*
 * Shows one clip of a mixer at a time and counts down its remaining time frame by frame. A play
 * request stops the current clip, settles its callback and starts the new one; PrepareFrame then
 * runs the countdown and hands over to OnClipOver once it is spent. The mixer inputs, durations_
 * and the indices in clipIndices_ share the order of the setup's entries.
 */
#include "Common/Animation/CallbackClipPlayable.h"

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Core/Errors.h"

namespace Velmora::Common {

void CallbackClipPlayable::Initialize(const std::vector<AnimationSetup::Entry>& entries, PlayableGraph& graph) {
    mixer_ = &graph.CreateMixer(static_cast<int>(entries.size()));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const AnimationSetup::Entry& entry = entries[i];
        if (!entry.clip)
            throw MissingObjectError("The animation \"{}\" has no clip", entry.id);
        if (!clipIndices_.emplace(entry.id, static_cast<int>(i)).second)
            throw ArgumentError("The animation id \"{}\" is used twice", entry.id);
        durations_.push_back(entry.clip->Length() / entry.speed);
        ClipPlayable& clip = graph.CreateClip(*entry.clip);
        clip.SetSpeed(entry.speed);
        mixer_->Connect(static_cast<int>(i), clip, 1);
    }
}

int CallbackClipPlayable::IndexOf(const std::string& id) const {
    const auto found = clipIndices_.find(id);
    if (found == clipIndices_.end())
        throw MissingKeyError("There is no animation \"{}\"", id);
    return found->second;
}

float CallbackClipPlayable::GetDuration(const std::string& id) const {
    return durations_[static_cast<std::size_t>(IndexOf(id))];
}

void CallbackClipPlayable::PlayOnce(const std::string& id, Callback<> callback) {
    // May run the replaced clip's callback, so it must come before the new mode and callback are
    // stored; otherwise the new callback could be called in place of the old one.
    StopCurrent();
    mode_ = Mode::Once;
    const int index = IndexOf(id);
    onClipOver_ = std::move(callback);
    ChangeClipTo(index);
}

void CallbackClipPlayable::PlayLooped(const std::string& id, Callback<> loopCallback) {
    StopCurrent();
    onClipOver_ = std::move(loopCallback);
    mode_ = Mode::Looping;
    ChangeClipTo(IndexOf(id));
}

void CallbackClipPlayable::PrepareFrame(const PlayableFrame& frame) {
    if (!mixer_ || mixer_->InputCount() == 0)
        return;
    if (currentIndex_ >= 0) {
        // A 0.1 s frame at effective speed 0.5 takes 0.05 s off.
        timeToNextClip_ -= static_cast<double>(frame.deltaTime) * frame.effectiveSpeed;
        if (timeToNextClip_ <= 0) {
            OnClipOver();
            return;
        }
    }
    mixer_->Solo(currentIndex_);
}

void CallbackClipPlayable::OnClipOver() {
    switch (mode_) {
    case Mode::Once: {
        ClipPlayable& clip = Clip(currentIndex_);
        clip.Pause();
        clip.SetTime(clip.Clip().Length());
        // Emptied before the call, so a clip started by the callback keeps its own callback. While
        // the last pose is held, later frames come here again and find the callback already gone.
        std::exchange(onClipOver_, {})();
        return;
    }
    case Mode::Looping: {
        const std::uint64_t before = changes_;
        // A copy, because the callback may start another clip and so replace onClipOver_ while it
        // runs.
        const Callback<> loopCallback = onClipOver_;
        loopCallback();
        // The counter is compared rather than the index, since the callback may have restarted
        // this same clip.
        if (changes_ == before)
            ChangeClipTo(currentIndex_);
        return;
    }
    }
    throw NotImplementedError("Clip mode {} is not implemented", static_cast<int>(mode_));
}

void CallbackClipPlayable::StopCurrent() {
    if (currentIndex_ >= 0)
        Clip(currentIndex_).Pause();
    if (mode_ == Mode::Once)
        std::exchange(onClipOver_, {})();
}

void CallbackClipPlayable::ChangeClipTo(int index) {
    ++changes_;
    currentIndex_ = index;
    ClipPlayable& clip = Clip(index);
    timeToNextClip_ = clip.Clip().Length() / clip.Speed();
    clip.SetTime(0);
    clip.SetTime(0);
    clip.Play();
}

} // namespace Velmora::Common
