/*
 * Advances the timeline players, playable graphs and animators registered here, driven by two
 * engine phases: timelines in one, graphs and then animators in the other. Items enter through
 * Add, which ignores duplicates, and leave through Remove or when a step finds them gone or, for a
 * graph, stopped. The graph list holds weak pointers, so being listed does not keep a graph alive.
 */
#include "Engine/Animation/AnimationSystem.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/PlayableGraph.h"
#include "Engine/Animation/TimelinePlayer.h"
#include "Engine/Core/Engine.h"
#include "Engine/Core/Time.h"

namespace Velmora {

namespace {

EngineLocal<AnimationSystem> animationSystem;

template <class T>
void AddOnce(std::vector<Ref<T>>& list, T& item) {
    if (std::ranges::find(list, Ref<T>(item)) == list.end())
        list.emplace_back(item);
}

} // namespace

AnimationSystem::AnimationSystem() {
    Engine::At(Phase::Timelines).Subscribe(this, &AnimationSystem::StepTimelines);
    Engine::At(Phase::Animation).Subscribe(this, &AnimationSystem::StepAnimation);
}

AnimationSystem& AnimationSystem::Get() {
    return *animationSystem;
}

void AnimationSystem::Add(Animator& animator) {
    AddOnce(animators_, animator);
}

void AnimationSystem::Remove(Animator& animator) {
    std::erase(animators_, Ref<Animator>(animator));
}

void AnimationSystem::Add(const std::shared_ptr<Detail::GraphState>& graph) {
    if (std::ranges::none_of(graphs_, [&](const auto& listed) { return listed.lock() == graph; }))
        graphs_.push_back(graph);
}

void AnimationSystem::Add(TimelinePlayer& player) {
    AddOnce(timelines_, player);
}

void AnimationSystem::Remove(TimelinePlayer& player) {
    std::erase(timelines_, Ref<TimelinePlayer>(player));
}

void AnimationSystem::StepTimelines() {
    // The count is fixed before the loop, so with three players a fourth added during a step waits
    // for the next run; the second test covers a list that shrinks meanwhile.
    for (std::size_t i = 0, count = timelines_.size(); i < count && i < timelines_.size(); ++i)
        if (const Ref<TimelinePlayer> player = timelines_[i])
            Guarded(player.Get(), [&] { player->Step(); });
    std::erase_if(timelines_, [](const Ref<TimelinePlayer>& player) { return !player; });
}

void AnimationSystem::StepAnimation() {
    for (std::size_t i = 0, count = graphs_.size(); i < count && i < graphs_.size(); ++i) {
        const std::shared_ptr<Detail::GraphState> graph = graphs_[i].lock();
        if (!graph || !graph->playing || graph->destroyed)
            continue;
        // A graph without an owner passes this test and runs on; one whose owner is set but no
        // longer alive is destroyed.
        if (!graph->owner.IsAbsent() && !graph->owner.IsAlive()) {
            graph->Destroy();
            continue;
        }
        if (graph->time != GraphTime::Manual)
            graph->Evaluate(graph->time == GraphTime::Unscaled ? Time::UnscaledDelta() : Time::Delta());
    }
    // A graph that stops playing is unlisted here and gets no further steps until it is added
    // again; a Manual one stays listed while it plays.
    std::erase_if(graphs_, [](const std::weak_ptr<Detail::GraphState>& weak) {
        const auto graph = weak.lock();
        return !graph || !graph->playing || graph->destroyed;
    });
    for (std::size_t i = 0, count = animators_.size(); i < count && i < animators_.size(); ++i)
        if (const Ref<Animator> animator = animators_[i])
            Guarded(animator.Get(),
                    [&] { animator->Evaluate(animator->unscaledTime ? Time::UnscaledDelta() : Time::Delta()); });
    std::erase_if(animators_, [](const Ref<Animator>& animator) { return !animator; });
}

} // namespace Velmora
