#pragma once

#include "Engine/Animation/Timeline.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/SceneObject.h"

namespace Velmora::Common {

/// A clip of a transform-attach track: while it is live, the track's object rides on `pivot`, a name of the timeline
/// player's scene references; with `snapPosition` it sits right on the pivot.
class TransformAttachAsset : public TimelineClipAsset {
public:
    std::string pivot;
    bool snapPosition = false;

    std::shared_ptr<PlayableBehaviour> CreatePlayable(TimelinePlayer& player) const override;

private:
    VELMORA_DESCRIBED;
};

/// One clip of the track during one play, with its pivot found in the scene.
class TransformAttachBehaviour : public PlayableBehaviour {
public:
    Ref<SceneObject> pivot;
    bool snapPosition = false;
};

/// Carries its bound object along with another: while a clip weighs more than half, the object is a child of that
/// clip's pivot (keeping where it stands, or snapped onto it); once the clips together weigh less than half, it goes
/// back under the parent it had when the play began, where it stands. In content:
///     { "type": "TransformAttachTrack", "name": "Kirsa",
///       "clips": [{ "start": 1, "duration": 2, "asset": { "type": "TransformAttachAsset", "pivot": "hand" } }] }
class TransformAttachTrack : public TimelineTrack {
public:
    std::shared_ptr<TrackMixer> CreateTrackMixer(TimelinePlayer& player, Object* binding,
                                                 int inputCount) const override;
    void Check(LoadContext& context) const override;

private:
    VELMORA_DESCRIBED;
};

/// The mixer of a transform-attach track.
class TransformAttachMixer : public TrackMixer {
public:
    /// A clip counts as attached above this weight, and the object goes home when the sum falls below it.
    static constexpr float AttachWeight = 0.5f;

    void ProcessFrame(const TrackFrame& frame) override;
    void OnPlayableDestroy() override { wasSetup_ = false; }

    Vec3 StartPosition() const { return startPos_; }

private:
    Ref<SceneObject> trackBinding_;
    bool wasSetup_ = false;
    Ref<SceneObject> startParent_;
    Vec3 startPos_{0};
};

/// A clip that content of older cutscenes names; it does nothing.
class SnapPlayerPlayable : public TimelineClipAsset {
private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Common
