/*
 * Fires repeatedly within a step: once at its start time, then at even intervals until the repeats
 * are used up.
 */
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/MultiTimedStepComponent.h"

#include "VelmoraGame/EnemyLogic/Attacks/BTNodes/Hits/HitActionStepBTNode.h"

namespace Velmora::Game {

float MultiTimedStepComponent::StartTimeAbsolute() const {
    return StartTimeOffset() + Step().Duration() * NormalizedStartTimeBase();
}

float MultiTimedStepComponent::NextFireTime() const {
    // With a duration of 2, a start at 0.5 and an interval of 0.1, the shots after the first fall
    // due at 0.7 and 0.9.
    return StartTimeAbsolute() + NormalizedInterval() * static_cast<float>(timesFired_) * Step().Duration();
}

void MultiTimedStepComponent::Begin() {
    if (StartTimeAbsolute() == 0)
        FireFirst();
}

void MultiTimedStepComponent::Update() {
    if (started_)
        CheckRepeat();
    else
        CheckStart();
}

void MultiTimedStepComponent::Finish() {
    CheckRepeat();
}

void MultiTimedStepComponent::FireFirst() {
    started_ = true;
    timesFired_ = 1;
    OnFired();
}

void MultiTimedStepComponent::CheckStart() {
    if (Step().ElapsedSeconds() > StartTimeAbsolute())
        FireFirst();
}

void MultiTimedStepComponent::CheckRepeat() {
    // Two repeats make three shots in all. Each call fires at most one, so overdue shots follow
    // one per update.
    if (Step().ElapsedSeconds() >= NextFireTime() && Repeats() + 1 > static_cast<float>(timesFired_)) {
        ++timesFired_;
        OnFired();
    }
}

} // namespace Velmora::Game
