#pragma once

#include "Engine/Core/Callback.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace Velmora {

class AnimatedFields;
class AnimationClip;
class ClipBinding;
class ClipBindings;
class SceneObject;

namespace Detail {
struct GraphState;
}

/// What a behaviour learns each time its graph is evaluated.
struct PlayableFrame {
    /// The graph's own time step, before its speed.
    float deltaTime = 0;
    /// The speed at which the graph plays; 1 unless its speed is set. Clips move on by both.
    float effectiveSpeed = 1;
};

/// The script side of a graph, for players that choose clips and weights themselves.
class PlayableBehaviour {
public:
    virtual ~PlayableBehaviour() = default;
    /// Each evaluation, before the clips move on: set weights and times here.
    virtual void PrepareFrame(const PlayableFrame&) {}
    /// When the graph is destroyed.
    virtual void OnPlayableDestroy() {}
};

/// One clip in a graph with its own time and speed. Setting its time counts as a jump: the events between the old
/// and the new time are met, and setting it twice to one value meets none. At time 0 after such a reset, or when new,
/// the events at 0 are met once.
class ClipPlayable {
public:
    explicit ClipPlayable(const AnimationClip& clip) : clip_(&clip) {}

    const AnimationClip& Clip() const { return *clip_; }
    float Time() const { return time_; }
    void SetTime(float seconds);
    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    void Pause() { playing_ = false; }
    void Play() { playing_ = true; }
    bool IsPlaying() const { return playing_; }

private:
    friend struct Detail::GraphState;

    const AnimationClip* clip_;
    float time_ = 0;
    float previous_ = 0;
    float speed_ = 1;
    bool playing_ = true;
    bool setThisFrame_ = false;
    bool fresh_ = true;
};

/// Weighs its inputs. The animation output shows the input with the greatest weight above 0: there is no blending.
class AnimationMixer {
public:
    explicit AnimationMixer(int inputCount) : inputs_(static_cast<std::size_t>(std::max(inputCount, 0))) {}

    int InputCount() const { return static_cast<int>(inputs_.size()); }
    void Connect(int input, ClipPlayable& clip, float weight = 0);
    void SetInputWeight(int input, float weight);
    /// Gives that input the whole weight and the others none; an input that is not there leaves every one at none.
    /// Players that show one clip at a time call it every frame.
    void Solo(int input);
    ClipPlayable* Input(int input) const;

private:
    friend struct Detail::GraphState;

    struct Slot {
        ClipPlayable* clip = nullptr;
        float weight = 0;
    };
    const Slot& At(int input) const;

    std::vector<Slot> inputs_;
};

/// Which clock moves a graph, or none: a manual graph moves only when evaluated.
enum class GraphTime { Game, Unscaled, Manual };

/// Clips, mixers and behaviours that together animate one object, evaluated by the engine after Update each frame
/// while playing (behaviours first, then the clips move on, then the output is written and its events met). The
/// graph belongs to whoever holds this handle, and ends with it or with its owner.
///
///     graph = PlayableGraph("Callback Animator - " + Name(), this);
///     auto& mixer = graph.CreateMixer(2);
///     mixer.Connect(0, graph.CreateClip(*walk));
///     graph.SetOutput(GetObject(), mixer);
///     graph.Play();
class PlayableGraph {
public:
    PlayableGraph() = default;
    PlayableGraph(std::string name, Owner owner);
    PlayableGraph(PlayableGraph&&) noexcept;
    PlayableGraph& operator=(PlayableGraph&&) noexcept;
    ~PlayableGraph();

    /// A playing graph that shows one clip on `root`, for as long as the returned handle and `owner` live.
    static PlayableGraph PlayClip(SceneObject& root, const AnimationClip& clip, Owner owner);

    bool IsValid() const;
    const std::string& Name() const;

    ClipPlayable& CreateClip(const AnimationClip& clip);
    AnimationMixer& CreateMixer(int inputCount);
    void AddBehaviour(std::shared_ptr<PlayableBehaviour> behaviour);
    /// Writes the mixer's strongest input onto `root` and the objects below it, and meets its events there.
    void SetOutput(SceneObject& root, AnimationMixer& source);

    void SetTimeUpdate(GraphTime time);
    void SetSpeed(float speed);
    void Play();
    void Stop();
    bool IsPlaying() const;
    /// Evaluates it now by `seconds`, playing or not.
    void Evaluate(float seconds);
    /// Calls every behaviour's OnPlayableDestroy and empties the graph. Safe to repeat.
    void Destroy();

private:
    Detail::GraphState& State() const;

    std::shared_ptr<Detail::GraphState> state_;
};

namespace Detail {

struct GraphState {
    std::string name;
    Handle owner;
    std::deque<ClipPlayable> clips;
    std::deque<AnimationMixer> mixers;
    std::vector<std::shared_ptr<PlayableBehaviour>> behaviours;
    Ref<SceneObject> root;
    AnimationMixer* source = nullptr;
    /// Shown now: one of `bindings`, or none.
    ClipBinding* shown = nullptr;
    std::unique_ptr<ClipBindings> bindings;
    ClipPlayable* shownClip = nullptr;
    std::unique_ptr<AnimatedFields> fields;
    GraphTime time = GraphTime::Game;
    float speed = 1;
    bool playing = false;
    bool destroyed = false;

    GraphState();
    ~GraphState();
    void Evaluate(float seconds);
    void Destroy();

private:
    void WriteOutput();
};

} // namespace Detail
} // namespace Velmora
