/*
 * Switches the animation player to the node's setup and plays one clip once. Init caches the
 * clip's length for CalculateDuration, and the end callback sets the flag that Freeze reads.
 */
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/AnimationSetupChangeComponent.h"

#include "Common/Animation/AnimationSetup.h"
#include "Common/Animation/CallbackAnimationPlayer.h"
#include "Engine/Core/Errors.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponentNodes/Animations/AnimationComponentNodes.h"

namespace Velmora::Game {

void AnimationSetupChangeComponent::Init() {
    if (!node_.clipId.empty())
        duration_ = node_.ClipDuration();
}

std::optional<float> AnimationSetupChangeComponent::CalculateDuration() {
    if (!node_.waitForAnimation)
        return std::nullopt;
    // With an empty clip id this is still 0, not nullopt.
    return duration_;
}

void AnimationSetupChangeComponent::Begin() {
    // The setup goes in first because the clip belongs to it.
    Animations().Init(node_.setup);
    Animations().PlayOnce(node_.clipId, {this, &AnimationSetupChangeComponent::OnAnimationOver});
}

void AnimationSetupChangeComponent::Freeze() {
    if (!isAnimationOver_)
        Animations().Pause();
}

} // namespace Velmora::Game
