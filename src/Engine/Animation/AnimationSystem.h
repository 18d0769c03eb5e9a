#pragma once

#include "Engine/Core/Ref.h"

#include <memory>
#include <vector>

// The engine's side of this folder: the lists of what plays, stepped once a frame. Not for game code.

namespace Velmora {

class Animator;
class TimelinePlayer;

namespace Detail {
struct GraphState;
}

class AnimationSystem : public Object {
public:
    AnimationSystem();
    static AnimationSystem& Get();

    void Add(Animator& animator);
    void Remove(Animator& animator);
    void Add(const std::shared_ptr<Detail::GraphState>& graph);
    void Add(TimelinePlayer& player);
    void Remove(TimelinePlayer& player);

private:
    void StepTimelines();
    void StepAnimation();

    std::vector<Ref<Animator>> animators_;
    std::vector<std::weak_ptr<Detail::GraphState>> graphs_;
    std::vector<Ref<TimelinePlayer>> timelines_;
};

} // namespace Velmora
