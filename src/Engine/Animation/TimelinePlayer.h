#pragma once

#include "Engine/Animation/Timeline.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/OrderedMap.h"

namespace Velmora {

/// What a timeline does when it reaches its end: stop, stay on its last frame, or start over.
enum class TimelineWrap { None, Hold, Loop };
VELMORA_ENUM(TimelineWrap, None, Hold, Loop);

/// Plays a TimelineAsset, before the animators run, each frame.
///
/// The first frame of a play shows time 0; later frames move on by the frame's time times the root speed, which a
/// track may set to 0 to hold the playhead (the mixers still run every frame). A frame never steps over a whole clip:
/// it stops at that clip's start instead. At the natural end the last frame is shown, and the play ends at the next
/// frame: the mixers hear their destroy hook and `stopped` is raised, as it is by Stop. In content:
///     "TimelinePlayer": { "timeline": "cutscenes/duel", "bindings": { "Hero": "../Hero" },
///                         "references": { "hand": "../Boss/Hand" } }
class TimelinePlayer : public Component {
public:
    TimelineAsset* timeline = nullptr;
    bool playOnAwake = false;
    TimelineWrap wrap = TimelineWrap::None;
    bool unscaledTime = false;
    /// Track name to bound object.
    OrderedMap<std::string, Ref<Object>> bindings;
    /// Names that clip assets use for scene objects, since an asset cannot point into a scene.
    OrderedMap<std::string, Ref<Object>> references;
    Event<> played;
    Event<> stopped;

    TimelinePlayer();
    ~TimelinePlayer() override;

    /// Starts a play with fresh mixers from the present time, or resumes a paused one.
    void Play();
    void Play(TimelineAsset& asset);
    /// Ends the play: mixers are destroyed, the time goes back to 0 and `stopped` is raised. Nothing when not playing.
    void Stop();
    void Pause();
    void Resume();
    bool IsPlaying() const { return playing_; }
    bool IsPaused() const { return playing_ && paused_; }

    float Time() const { return time_; }
    void SetTime(float seconds);
    float Duration() const;
    /// Shows the timeline at its present time now, building mixers if it has none.
    void Evaluate();

    /// The speed of the playhead; 0 holds it.
    float RootSpeed() const { return rootSpeed_; }
    void SetRootSpeed(float speed) { rootSpeed_ = speed; }

    /// Reports animation clips that name objects or components missing below their tracks' bound objects.
    void Check(LoadContext& context) const override;

    Ref<Object> Binding(std::string_view track) const;
    /// A named scene object; absent when the name is unknown.
    Ref<Object> Resolve(std::string_view name) const;
    template <class T>
    Ref<T> Resolve(std::string_view name) const {
        return Resolve(name).As<T>();
    }

private:
    VELMORA_DESCRIBED;
    friend class AnimationSystem;

    struct TrackPlay {
        const TimelineTrack* track;
        Ref<Object> binding;
        std::shared_ptr<TrackMixer> mixer;
        std::vector<std::shared_ptr<PlayableBehaviour>> behaviours;
        std::vector<TrackInput> inputs;
    };

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Step();
    float NextTime(float from, float step) const;
    void Build();
    void EvaluateTracks(float deltaTime);
    void DestroyGraph();

    std::vector<TrackPlay> tracks_;
    std::vector<TrackInput> frameInputs_;
    bool built_ = false;
    float time_ = 0;
    float rootSpeed_ = 1;
    bool playing_ = false;
    bool paused_ = false;
    bool firstFrame_ = false;
    bool ending_ = false;
};

} // namespace Velmora
