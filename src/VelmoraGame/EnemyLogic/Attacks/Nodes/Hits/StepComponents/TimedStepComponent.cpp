/*
 * Fires a component when its moment comes: in Begin for a moment of 0, in Update once the step's
 * clock reaches it, or in Finish if forced.
 */
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/TimedStepComponent.h"

#include "VelmoraGame/EnemyLogic/Attacks/BTNodes/Hits/HitActionStepBTNode.h"

#include <algorithm>

namespace Velmora::Game {

float TimedStepComponent::FireTimeAbsolute() const {
    // With a duration of 2, a fraction of 0.25 and an offset of -1 the sum is -0.5, which clamps
    // to 0, so Begin fires.
    return std::max(0.0f, FireTimeOffset() + Step().Duration() * NormalizedFireTimeBase());
}

void TimedStepComponent::Fire() {
    // Fire has no guard of its own; a caller that may come second must check the flag first.
    fired_ = true;
    OnFired();
}

void TimedStepComponent::Begin() {
    if (FireTimeAbsolute() == 0)
        Fire();
}

void TimedStepComponent::Update() {
    if (!fired_ && Step().ElapsedSeconds() >= FireTimeAbsolute())
        Fire();
    OnUpdate();
}

void TimedStepComponent::Finish() {
    if (!fired_ && ForceFire())
        Fire();
}

} // namespace Velmora::Game
