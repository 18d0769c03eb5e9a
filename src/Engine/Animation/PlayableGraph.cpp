/*
 * A handle owns a shared GraphState, and nearly every call goes through State(), which throws once
 * the graph is empty or destroyed. An evaluation runs in a fixed order: behaviours prepare the
 * frame and may set weights and times, the clips advance, then WriteOutput samples the strongest
 * input of the output mixer and fires its events. Behaviours and events can call back into the
 * graph, so the code pins the state and checks `destroyed` again between steps.
 */
#include "Engine/Animation/PlayableGraph.h"

#include "Engine/Animation/AnimationSystem.h"
#include "Engine/Animation/ClipBinding.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"

namespace Velmora {

void ClipPlayable::SetTime(float seconds) {
    previous_ = time_;
    time_ = seconds;
    setThisFrame_ = true;
    fresh_ = seconds == 0 && previous_ == 0;
}

void AnimationMixer::Connect(int input, ClipPlayable& clip, float weight) {
    // Called for its range check alone, which throws before a negative index could be cast to a
    // huge unsigned one.
    At(input);
    inputs_[static_cast<std::size_t>(input)] = {&clip, weight};
}

void AnimationMixer::SetInputWeight(int input, float weight) {
    At(input);
    inputs_[static_cast<std::size_t>(input)].weight = weight;
}

void AnimationMixer::Solo(int input) {
    for (std::size_t i = 0; i < inputs_.size(); ++i)
        inputs_[i].weight = static_cast<int>(i) == input ? 1.0f : 0.0f;
}

ClipPlayable* AnimationMixer::Input(int input) const {
    return At(input).clip;
}

const AnimationMixer::Slot& AnimationMixer::At(int input) const {
    if (input < 0 || input >= InputCount())
        throw OutOfRangeError("The mixer has no input {}", input);
    return inputs_[static_cast<std::size_t>(input)];
}

PlayableGraph::PlayableGraph(std::string name, Owner owner) : state_(std::make_shared<Detail::GraphState>()) {
    state_->name = std::move(name);
    state_->owner = owner.Identity();
}

PlayableGraph::PlayableGraph(PlayableGraph&&) noexcept = default;

PlayableGraph& PlayableGraph::operator=(PlayableGraph&& other) noexcept {
    if (this != &other) {
        // GraphState's destructor does not tell the behaviours anything, so the old graph has to
        // be destroyed explicitly before its state is replaced.
        Destroy();
        state_ = std::move(other.state_);
    }
    return *this;
}

PlayableGraph::~PlayableGraph() {
    Destroy();
}

PlayableGraph PlayableGraph::PlayClip(SceneObject& root, const AnimationClip& clip, Owner owner) {
    PlayableGraph graph(root.Name(), owner);
    AnimationMixer& mixer = graph.CreateMixer(1);
    mixer.Connect(0, graph.CreateClip(clip), 1);
    graph.SetOutput(root, mixer);
    graph.Play();
    return graph;
}

bool PlayableGraph::IsValid() const {
    return state_ && !state_->destroyed;
}

const std::string& PlayableGraph::Name() const {
    return State().name;
}

Detail::GraphState& PlayableGraph::State() const {
    if (!IsValid())
        throw InvalidOperationError("The playable graph is not valid");
    return *state_;
}

ClipPlayable& PlayableGraph::CreateClip(const AnimationClip& clip) {
    // The deque keeps references to its elements valid as it grows, so mixers and callers can hold
    // the returned clip until the graph is destroyed.
    return State().clips.emplace_back(clip);
}

AnimationMixer& PlayableGraph::CreateMixer(int inputCount) {
    return State().mixers.emplace_back(inputCount);
}

void PlayableGraph::AddBehaviour(std::shared_ptr<PlayableBehaviour> behaviour) {
    State().behaviours.push_back(std::move(behaviour));
}

void PlayableGraph::SetOutput(SceneObject& root, AnimationMixer& source) {
    Detail::GraphState& state = State();
    state.root = root;
    state.source = &source;
}

void PlayableGraph::SetTimeUpdate(GraphTime time) {
    State().time = time;
}

void PlayableGraph::SetSpeed(float speed) {
    State().speed = speed;
}

void PlayableGraph::Play() {
    Detail::GraphState& state = State();
    if (!state.playing)
        AnimationSystem::Get().Add(state_);
    state.playing = true;
}

void PlayableGraph::Stop() {
    State().playing = false;
}

bool PlayableGraph::IsPlaying() const {
    return IsValid() && state_->playing;
}

void PlayableGraph::Evaluate(float seconds) {
    // Keeps the state alive if a behaviour or event replaces or drops this handle during the
    // evaluation.
    const auto pin = state_;
    State().Evaluate(seconds);
}

void PlayableGraph::Destroy() {
    if (const auto pin = state_)
        pin->Destroy();
}

namespace Detail {

GraphState::GraphState() : bindings(std::make_unique<ClipBindings>()), fields(std::make_unique<AnimatedFields>()) {}
GraphState::~GraphState() = default;

void GraphState::Evaluate(float seconds) {
    if (destroyed)
        return;
    const PlayableFrame frame{seconds, speed};
    // Indexed, with the size read on each pass, because PrepareFrame may add behaviours and
    // reallocate the vector. The local shared_ptr keeps the current one alive if it destroys the
    // graph.
    for (std::size_t i = 0; i < behaviours.size() && !destroyed; ++i) {
        const std::shared_ptr<PlayableBehaviour> behaviour = behaviours[i];
        Guarded(owner.Get(), [&] { behaviour->PrepareFrame(frame); });
    }
    if (destroyed)
        return;
    for (ClipPlayable& clip : clips) {
        // With a step of 0.02, graph speed 2 and clip speed 0.5, the clip moves on by 0.02. The
        // flag is cleared for paused clips too, so a jump holds back one evaluation only.
        if (clip.playing_ && !clip.setThisFrame_) {
            clip.previous_ = clip.time_;
            clip.time_ += seconds * speed * clip.speed_;
        }
        clip.setThisFrame_ = false;
    }
    WriteOutput();
}

void GraphState::WriteOutput() {
    if (!source || !root)
        return;
    ClipPlayable* strongest = nullptr;
    float weight = 0;
    // The comparison is strict, so of two inputs at 0.5 the earlier one wins, and a weight of 0 or
    // less never shows.
    for (const AnimationMixer::Slot& slot : source->inputs_)
        if (slot.clip && slot.weight > weight) {
            strongest = slot.clip;
            weight = slot.weight;
        }
    if (strongest != shownClip) {
        // The new binding is needed before the old one is let go: RestoreUnkeyed puts back only
        // the fields that the new one does not write.
        ClipBinding* binding = strongest ? &bindings->For(strongest->Clip(), *root) : nullptr;
        if (shown)
            fields->RestoreUnkeyed(*shown, binding);
        shown = binding;
        shownClip = strongest;
    }
    if (!strongest)
        return;
    const AnimationClip& clip = strongest->Clip();
    shown->Sample(clip.LocalTime(strongest->time_), fields.get());
    const float from = strongest->previous_;
    const float to = strongest->time_;
    // The clip's own state is settled before FireEvents, since an event that destroys the graph
    // also frees `strongest`. Nothing in the graph is touched after that call.
    const bool fresh = std::exchange(strongest->fresh_, false);
    strongest->previous_ = to;
    Ref<SceneObject> target = root;
    if (to > from || fresh)
        clip.FireEvents(*target, std::min(from, to), to, fresh);
}

void GraphState::Destroy() {
    if (destroyed)
        return;
    // Set before the callbacks, so a behaviour that calls Destroy again returns at once and the
    // handle already counts as invalid.
    destroyed = true;
    playing = false;
    for (const std::shared_ptr<PlayableBehaviour>& behaviour : std::vector(behaviours))
        Guarded(owner.Get(), [&] { behaviour->OnPlayableDestroy(); });
    behaviours.clear();
    shown = nullptr;
    source = nullptr;
    mixers.clear();
    clips.clear();
}

} // namespace Detail
} // namespace Velmora
