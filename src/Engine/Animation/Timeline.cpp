/*
 * Describes the timeline types to the content system and supplies the mixers behind animation and
 * activation tracks. A TimelinePlayer asks each track for a mixer per play, passes it the weight
 * and local time of every clip each frame, and calls OnPlayableDestroy at the end. Both mixers
 * remember what they changed on the bound object during the play, so that this last call can
 * settle what is left behind.
 */
#include "Engine/Animation/Timeline.h"

#include "Engine/Animation/ClipBinding.h"
#include "Engine/Animation/TimelinePlayer.h"
#include "Engine/Content/Contexts.h"
#include "Engine/Content/Type.h"

namespace Velmora {

VELMORA_TYPE(TimelineClipAsset) {}

VELMORA_TYPE(TimelineClip) {
    type.Field("start", &TimelineClip::start);
    type.Field("duration", &TimelineClip::duration);
    type.Field("easeIn", &TimelineClip::easeIn);
    type.Field("easeOut", &TimelineClip::easeOut);
    type.Field("asset", &TimelineClip::asset);
}

VELMORA_TYPE(TimelineTrack) {
    type.Field("name", &TimelineTrack::name);
    type.Field("clips", &TimelineTrack::clips);
    type.Field("muted", &TimelineTrack::muted);
}

VELMORA_TYPE(AnimationTrackClip, TimelineClipAsset) {
    type.Field("clip", &AnimationTrackClip::clip).Required();
    type.Field("speed", &AnimationTrackClip::speed);
}

VELMORA_TYPE(AnimationTrack, TimelineTrack) {}

VELMORA_TYPE(ActivationTrack, TimelineTrack) {
    type.Field("postPlayback", &ActivationTrack::postPlayback);
}

VELMORA_TYPE(TimelineAsset, Asset) {
    type.Field("duration", &TimelineAsset::duration);
    type.Field("tracks", &TimelineAsset::tracks);
}

namespace {

// A component stands for the object it sits on. A null binding fails both casts and gives null,
// which the mixers take as nothing to do.
SceneObject* ObjectOf(Object* binding) {
    if (auto* object = dynamic_cast<SceneObject*>(binding))
        return object;
    if (auto* component = dynamic_cast<Component*>(binding))
        return &component->GetObject();
    return nullptr;
}

// Shows one clip at a time through a single ClipBinding. `last_` is the clip time of the previous
// frame, already scaled by the asset's speed, and is the start of the next range of events.
class AnimationTrackMixer : public TrackMixer {
public:
    void ProcessFrame(const TrackFrame& frame) override {
        SceneObject* root = ObjectOf(frame.binding);
        if (!root)
            return;
        const TrackInput* strongest = nullptr;
        for (const TrackInput& input : frame.inputs)
            if (input.weight > 0 && (!strongest || input.weight > strongest->weight) && ClipOf(input))
                strongest = &input;
        // Returning with `shown_` kept is what holds the last pose between clips.
        if (!strongest)
            return;
        const auto& asset = *ClipOf(*strongest);
        // A change of bound object also needs a new binding, even if the same clip is still the
        // strongest.
        if (strongest->clip != shownClip_ || !shown_ || shown_->Root() != root) {
            auto binding = std::make_unique<ClipBinding>(*asset.clip, *root);
            if (shown_)
                fields_.RestoreUnkeyed(*shown_, binding.get());
            shown_ = std::move(binding);
            shownClip_ = strongest->clip;
            fresh_ = true;
            // The event range starts where the clip is picked up. Entered at local time 0.4 with
            // speed 2, both `last_` and `now` are 0.8, and the first call gets the range 0.8 to
            // 0.8 with `fresh` set.
            last_ = strongest->localTime * asset.speed;
        }
        const float now = strongest->localTime * asset.speed;
        shown_->Sample(asset.clip->LocalTime(now), &fields_);
        if (now >= last_) {
            const bool fresh = std::exchange(fresh_, false);
            if (now > last_ || fresh)
                asset.clip->FireEvents(*root, last_, now, fresh);
        }
        // Also updated when time went backwards, which fires nothing, so the next range starts
        // from the new position.
        last_ = now;
    }

    void OnPlayableDestroy() override {
        // With no next binding, every field that the shown clip wrote goes back.
        if (shown_)
            fields_.RestoreUnkeyed(*shown_, nullptr);
        shown_.reset();
    }

private:
    static const AnimationTrackClip* ClipOf(const TrackInput& input) {
        // An input with another kind of asset, or with no animation clip set, gives null and is
        // passed over when the strongest is chosen.
        const auto* asset = dynamic_cast<const AnimationTrackClip*>(input.clip->asset.get());
        return asset && asset->clip ? asset : nullptr;
    }

    AnimatedFields fields_;
    std::unique_ptr<ClipBinding> shown_;
    const TimelineClip* shownClip_ = nullptr;
    float last_ = 0;
    bool fresh_ = true;
};

class ActivationTrackMixer : public TrackMixer {
public:
    explicit ActivationTrackMixer(PostPlayback post) : post_(post) {}

    void ProcessFrame(const TrackFrame& frame) override {
        SceneObject* object = ObjectOf(frame.binding);
        if (!object)
            return;
        // The state is saved once, before the first SetActive. Saving it later would make Revert
        // restore a value that this mixer had set itself.
        if (!target_) {
            target_ = *object;
            wasActive_ = object->ActiveSelf();
        }
        // A track without clips has no live input, so its object is switched off.
        const bool live = std::ranges::any_of(frame.inputs, [](const TrackInput& input) { return input.weight > 0; });
        if (object->ActiveSelf() != live)
            object->SetActive(live);
    }

    void OnPlayableDestroy() override {
        // No frame was processed with a bound object, so there is nothing to settle.
        if (!target_)
            return;
        switch (post_) {
        case PostPlayback::Revert:
            target_->SetActive(wasActive_);
            break;
        case PostPlayback::Active:
            target_->SetActive(true);
            break;
        case PostPlayback::Inactive:
            target_->SetActive(false);
            break;
        case PostPlayback::LeaveAsIs:
            break;
        }
    }

private:
    PostPlayback post_;
    Ref<SceneObject> target_;
    bool wasActive_ = false;
};

} // namespace

std::shared_ptr<PlayableBehaviour> TimelineClipAsset::CreatePlayable(TimelinePlayer&) const {
    // The base behaviour has empty hooks, which gives the player an object to call for clips that
    // need none of their own.
    return std::make_shared<PlayableBehaviour>();
}

// With start 1, duration 2 and easeIn 0.5, the weight at 1.1 is 0.1 / 0.5 = 0.2. At exactly 1 it
// is 0, so the mixers above do not yet count the clip as live. Where the two ramps overlap, the
// smaller value wins.
float TimelineClip::WeightAt(float time) const {
    if (time < start || time >= End())
        return 0;
    float weight = 1;
    if (easeIn > 0)
        weight = std::min(weight, (time - start) / easeIn);
    if (easeOut > 0)
        weight = std::min(weight, (End() - time) / easeOut);
    return Clamp01(weight);
}

std::shared_ptr<TrackMixer> TimelineTrack::CreateTrackMixer(TimelinePlayer&, Object*, int) const {
    return std::make_shared<TrackMixer>();
}

float TimelineTrack::End() const {
    float end = 0;
    for (const TimelineClip& clip : clips)
        end = std::max(end, clip.End());
    return end;
}

std::shared_ptr<TrackMixer> AnimationTrack::CreateTrackMixer(TimelinePlayer&, Object*, int) const {
    return std::make_shared<AnimationTrackMixer>();
}

void AnimationTrack::Check(LoadContext& context) const {
    // A clip with no asset fails the cast as well and is reported under its index.
    for (std::size_t i = 0; i < clips.size(); ++i)
        if (!dynamic_cast<const AnimationTrackClip*>(clips[i].asset.get()))
            context.At("clips")
                .At(std::to_string(i))
                .Report("a clip of an animation track needs an AnimationTrackClip");
}

std::shared_ptr<TrackMixer> ActivationTrack::CreateTrackMixer(TimelinePlayer&, Object*, int) const {
    return std::make_shared<ActivationTrackMixer>(postPlayback);
}

float TimelineAsset::Duration() const {
    // Zero or less means that the length is derived: tracks ending at 1.5 and 2 give 2. Muted
    // tracks count towards it, though they are not played.
    if (duration > 0)
        return duration;
    float end = 0;
    for (const auto& track : tracks)
        if (track)
            end = std::max(end, track->End());
    return end;
}

} // namespace Velmora
