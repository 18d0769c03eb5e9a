#pragma once

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Content/Contexts.h"
#include "Engine/Content/TypeInfo.h"
#include "Engine/Core/Ref.h"

// How the players of this folder write clips onto objects. Game code plays clips through Animator, PlayableGraph and
// TimelinePlayer instead.

namespace Velmora {

/// One track with its values read and its field found.
struct DecodedTrack {
    enum class Special { None, Active, Enabled, LocalPosition, LocalScale, LocalRotation };
    using Interpolator = void (*)(const void* from, const void* to, float t, void* result);

    std::string path;
    /// "SceneObject", or how content names the component: "BoxCollider2D#hit".
    std::string component;
    std::string field;
    Special special = Special::None;
    const ValueType* type = nullptr;
    std::vector<float> times;
    std::vector<std::shared_ptr<void>> values;
    /// Null for a track that steps from key to key.
    Interpolator interpolate = nullptr;
    std::shared_ptr<void> scratch;

    bool IsSameField(const DecodedTrack& other) const {
        return path == other.path && component == other.component && field == other.field;
    }
};

struct AnimationClip::Decoded {
    std::vector<DecodedTrack> tracks;
    /// Per event: whether the log has heard that nothing received it, which it needs to hear only once.
    mutable std::vector<bool> warned;
};

class AnimatedFields;

/// A clip bound to the objects below one animated object. Targets that are missing are skipped.
class ClipBinding {
public:
    ClipBinding(const AnimationClip& clip, SceneObject& root);

    const AnimationClip& Clip() const { return *clip_; }
    SceneObject* Root() const { return root_.Get(); }

    /// Shows the clip at `localTime`. A stepped track writes only when its key changes, unless `force`.
    void Sample(float localTime, AnimatedFields* fields, bool force = false);
    /// Whether this binding writes the same field of the same object.
    bool Writes(Handle target, const DecodedTrack& track) const;
    /// Reports the tracks whose object or component is missing below `root`, for the content check.
    static void CheckTargets(const AnimationClip& clip, const SceneObject& root, const LoadContext& context);
    /// Whether every track still has the target that it was bound to; a binding that missed one may find it later.
    bool IsWhole() const;

private:
    friend class AnimatedFields;

    struct Bound {
        Ref<Object> target;
        const DecodedTrack* track;
        BoundField field;
        int lastKey = -2;
    };

    void Write(Bound& bound, const void* value);

    const AnimationClip* clip_;
    Ref<SceneObject> root_;
    std::vector<Bound> bound_;
    bool complete_ = true;
};

/// The bindings of the clips that one player shows in turn, each made once and kept, so that changing clips costs
/// no search of the objects and no allocation. A binding that is no longer whole is made again in its place.
class ClipBindings {
public:
    /// The binding of `clip` below `root`; it stays where it is for as long as this lives.
    ClipBinding& For(const AnimationClip& clip, SceneObject& root);

private:
    std::vector<std::unique_ptr<ClipBinding>> bindings_;
};

/// What each animated field held before a clip first wrote it, so that a field that the next clip leaves alone can
/// go back: a cancelled attack must not leave its hit volume on.
class AnimatedFields {
public:
    void Remember(const Ref<Object>& target, const DecodedTrack& track, const BoundField& field);
    /// Puts back the fields that `previous` wrote and `next` does not.
    void RestoreUnkeyed(ClipBinding& previous, const ClipBinding* next);

private:
    struct Saved {
        Ref<Object> target;
        const DecodedTrack* track;
        std::shared_ptr<void> value;
    };

    std::vector<Saved> saved_;
};

} // namespace Velmora
