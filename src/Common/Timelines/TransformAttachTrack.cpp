/*
 * Lets timeline clips carry the track's bound object along with a pivot. Each clip asset makes a
 * behaviour that holds its resolved pivot, and the track's mixer reads the clip weights on each
 * processed frame to attach the object or send it back to its first parent.
 */
#include "Common/Timelines/TransformAttachTrack.h"

#include "Engine/Animation/TimelinePlayer.h"
#include "Engine/Content/Contexts.h"
#include "Engine/Content/Type.h"

namespace Velmora::Common {

std::shared_ptr<PlayableBehaviour> TransformAttachAsset::CreatePlayable(TimelinePlayer& player) const {
    auto behaviour = std::make_shared<TransformAttachBehaviour>();
    behaviour->pivot = player.Resolve(pivot).As<SceneObject>();
    behaviour->snapPosition = snapPosition;
    return behaviour;
}

std::shared_ptr<TrackMixer> TransformAttachTrack::CreateTrackMixer(TimelinePlayer&, Object*, int) const {
    return std::make_shared<TransformAttachMixer>();
}

void TransformAttachTrack::Check(LoadContext& context) const {
    // A clip with no asset is reported as well, since the cast of null gives null.
    for (std::size_t i = 0; i < clips.size(); ++i)
        if (!dynamic_cast<const TransformAttachAsset*>(clips[i].asset.get()))
            context.At("clips")
                .At(std::to_string(i))
                .Report("a clip of a transform-attach track needs a TransformAttachAsset");
}

void TransformAttachMixer::ProcessFrame(const TrackFrame& frame) {
    trackBinding_ = dynamic_cast<SceneObject*>(frame.binding);
    if (!trackBinding_)
        return;
    SceneObject& bound = *trackBinding_;
    // Recorded once per play and before any attaching; later the parent could already be a pivot.
    if (!wasSetup_) {
        startParent_ = bound.Parent();
        startPos_ = bound.Position();
        wasSetup_ = true;
    }
    float totalWeight = 0;
    for (const TrackInput& input : frame.inputs) {
        // Counted before the checks below, so a clip without a pivot still keeps the object from
        // going home.
        totalWeight += input.weight;
        const auto* clip = dynamic_cast<const TransformAttachBehaviour*>(input.behaviour);
        // In a crossfade at 0.5 and 0.5 neither clip attaches and the sum is 1, so the object
        // stays under its present parent.
        if (input.weight <= AttachWeight || !clip || !clip->pivot)
            continue;
        if (bound.Parent() != clip->pivot)
            bound.SetParent(clip->pivot, true);
        // Repeated while the clip is attached, which holds the object on the pivot even if
        // something moves it.
        if (clip->snapPosition)
            bound.SetLocalPosition(Vec3(0));
    }
    if ((frame.inputs.empty() || totalWeight < AttachWeight) && bound.Parent() != startParent_)
        bound.SetParent(startParent_, true);
}

} // namespace Velmora::Common

namespace Velmora {
using Common::SnapPlayerPlayable;
using Common::TransformAttachAsset;
using Common::TransformAttachTrack;

VELMORA_TYPE(TransformAttachAsset, TimelineClipAsset) {
    type.Field("pivot", &TransformAttachAsset::pivot);
    type.Field("snapPosition", &TransformAttachAsset::snapPosition);
}

VELMORA_TYPE(TransformAttachTrack, TimelineTrack) {}

VELMORA_TYPE(SnapPlayerPlayable, TimelineClipAsset) {}
} // namespace Velmora
