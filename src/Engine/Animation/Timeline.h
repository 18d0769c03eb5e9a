#pragma once

#include "Engine/Animation/PlayableGraph.h"
#include "Engine/Content/Asset.h"
#include "Engine/Core/Ref.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

// Timelines: tracks of clips over time, played by a TimelinePlayer. Each play builds a fresh mixer per track and a
// fresh behaviour per clip; the mixer hears every frame which clips are live and how strongly.
//
//     { "type": "TimelineAsset", "tracks": [
//         { "type": "AnimationTrack", "name": "Hero",
//           "clips": [{ "start": 0, "duration": 1.5, "asset": { "type": "AnimationTrackClip", "clip": "anims/bow" } }]
//           },
//         { "type": "ActivationTrack", "name": "Smoke", "clips": [{ "start": 1, "duration": 0.5 }] } ] }
//
// A custom track derives from TimelineTrack and makes its own TrackMixer; its clips carry their own
// TimelineClipAsset. Tracks are bound to scene objects by name on the player.

namespace Velmora {

class AnimationClip;
class TimelinePlayer;

/// What a clip is, beyond its place on the track. A custom clip makes its own behaviour.
class TimelineClipAsset : public Object {
public:
    /// The behaviour that stands for this clip during one play.
    virtual std::shared_ptr<PlayableBehaviour> CreatePlayable(TimelinePlayer& player) const;

private:
    VELMORA_DESCRIBED;
};

/// A stretch of a track. Its weight is 1 from `start` to `start + duration` (end excluded), ramping from and to 0
/// over `easeIn` and `easeOut` seconds.
struct TimelineClip {
    float start = 0;
    float duration = 1;
    float easeIn = 0;
    float easeOut = 0;
    std::unique_ptr<TimelineClipAsset> asset;

    float End() const { return start + duration; }
    float WeightAt(float time) const;
};

/// One clip as a mixer sees it in one frame.
struct TrackInput {
    const TimelineClip* clip = nullptr;
    PlayableBehaviour* behaviour = nullptr;
    float weight = 0;
    /// Seconds since the clip's start.
    float localTime = 0;
};

/// What a mixer is given each frame.
struct TrackFrame {
    TimelinePlayer& player;
    /// The track's bound object, or null.
    Object* binding;
    std::span<const TrackInput> inputs;
    float deltaTime;
};

/// The behaviour of a whole track during one play. OnPlayableDestroy comes when the play ends or is stopped.
class TrackMixer : public PlayableBehaviour {
public:
    /// Each frame that the timeline is evaluated, also while it is held at speed 0.
    virtual void ProcessFrame(const TrackFrame&) {}
};

class TimelineTrack : public Object {
public:
    std::string name;
    std::vector<TimelineClip> clips;
    bool muted = false;

    /// The mixer for one play, over `inputCount` inputs (one a clip); the default one does nothing.
    virtual std::shared_ptr<TrackMixer> CreateTrackMixer(TimelinePlayer& player, Object* binding, int inputCount) const;
    float End() const;

private:
    VELMORA_DESCRIBED;
};

/// Plays an AnimationClip on the bound object (or a component's object), `speed` times as fast.
class AnimationTrackClip : public TimelineClipAsset {
public:
    AnimationClip* clip = nullptr;
    float speed = 1;

private:
    VELMORA_DESCRIBED;
};

/// Shows the strongest animation clip on its bound object and meets its events. Between clips the last pose holds;
/// when the play ends, the fields the clips wrote go back.
class AnimationTrack : public TimelineTrack {
public:
    std::shared_ptr<TrackMixer> CreateTrackMixer(TimelinePlayer& player, Object* binding,
                                                 int inputCount) const override;
    void Check(LoadContext& context) const override;

private:
    VELMORA_DESCRIBED;
};

/// What an activation track leaves when its play ends.
enum class PostPlayback { Revert, Active, Inactive, LeaveAsIs };
VELMORA_ENUM(PostPlayback, Revert, Active, Inactive, LeaveAsIs);

/// Keeps its bound object active while one of its clips is live, and inactive otherwise.
class ActivationTrack : public TimelineTrack {
public:
    PostPlayback postPlayback = PostPlayback::Revert;

    std::shared_ptr<TrackMixer> CreateTrackMixer(TimelinePlayer& player, Object* binding,
                                                 int inputCount) const override;

private:
    VELMORA_DESCRIBED;
};

/// Tracks of clips. Without a duration it lasts until its last clip ends.
class TimelineAsset : public Asset {
public:
    float duration = 0;
    std::vector<std::unique_ptr<TimelineTrack>> tracks;

    float Duration() const;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora
