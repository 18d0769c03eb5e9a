/*
 * Plays an animator state and waits, frame by frame, until it has run through once;
 * PlayWithCallback does this in a routine started on the animator and then calls back.
 */
#include "Common/AnimationHelpers/AnimatorExtensions.h"

#include "Engine/Animation/Animator.h"

namespace Velmora::Common::AnimatorExtensions {

Routine PlayAsync(Ref<Animator> animator, std::string stateName, int layer) {
    animator->Play(stateName, layer);
    const std::uint64_t request = animator->PlayRequests(layer);
    co_await NextFrame();
    while (animator->CurrentState(layer).name != stateName) {
        // A newer request may keep this state from ever becoming current, so the wait gives up.
        if (animator->PlayRequests(layer) != request)
            co_return;
        co_await NextFrame();
    }
    while (animator->CurrentState(layer).normalizedTime < 1.0f)
        co_await NextFrame();
}

namespace {
Routine PlayThenCall(Ref<Animator> animator, std::string stateName, Callback<> onComplete, int layer) {
    co_await PlayAsync(animator, std::move(stateName), layer);
    // Reached also when PlayAsync gave up early.
    onComplete();
}
} // namespace

void PlayWithCallback(Ref<Animator> animator, std::string stateName, Callback<> onComplete, int layer) {
    StartRoutine(animator, PlayThenCall(animator, std::move(stateName), std::move(onComplete), layer));
}

} // namespace Velmora::Common::AnimatorExtensions
