/*
 * Plays one clip during a step, from Begin when there is no delay and otherwise from the first
 * Update at or past it. Both ways lead through Play, whose started flag stops Update from starting
 * the clip again. Init has to run before CalculateDuration, which reads the length cached there.
 */
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/AnimationStepComponent.h"

#include "Common/Animation/CallbackAnimationPlayer.h"
#include "Engine/Content/Type.h"
#include "VelmoraGame/EnemyLogic/Attacks/BTNodes/Hits/HitActionStepBTNode.h"

namespace Velmora::Game {

void AnimationStepComponent::Init() {
    if (!parameters_.animation.empty())
        duration_ = Animations().GetDuration(parameters_.animation);
}

std::optional<float> AnimationStepComponent::CalculateDuration() {
    if (!parameters_.waitForAnimation)
        return std::nullopt;
    // The delay counts towards the step: a clip of 1.2 s delayed by 0.3 s gives 1.5 s.
    return duration_ + parameters_.startDelay;
}

void AnimationStepComponent::Begin() {
    if (parameters_.startDelay == 0)
        Play();
}

void AnimationStepComponent::Update() {
    if (!hasAnimationStarted_ && Step().ElapsedSeconds() >= parameters_.startDelay)
        Play();
}

void AnimationStepComponent::Play() {
    hasAnimationStarted_ = true;
    const Callback<> over{this, &AnimationStepComponent::OnAnimationOver};
    if (parameters_.loop)
        Animations().PlayLooped(parameters_.animation, over);
    else
        Animations().PlayOnce(parameters_.animation, over);
}

void AnimationStepComponent::Freeze() {
    // A loop keeps running after its end has been reported, so the over flag alone must not
    // prevent the pause.
    if (hasAnimationStarted_ && (!isAnimationOver_ || parameters_.loop))
        Animations().Pause();
}

} // namespace Velmora::Game

namespace Velmora {
using namespace Game;

VELMORA_TYPE(AnimationStepComponent::Parameters) {
    type.Field("startDelay", &AnimationStepComponent::Parameters::startDelay);
    type.Field("waitForAnimation", &AnimationStepComponent::Parameters::waitForAnimation);
    type.Field("loop", &AnimationStepComponent::Parameters::loop);
    type.Field("animation", &AnimationStepComponent::Parameters::animation);
}

} // namespace Velmora
