/*
 * Lets a component decide when its step ends, either by a countdown or by a hit. The countdown
 * starts in Begin, and the mode picks whether it holds the step open, stops it, or does both. The
 * hit variant subscribes in Begin and unsubscribes on either way out of the step.
 */
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/Flow/FlowStepComponents.h"

#include "Engine/BehaviourTrees/Blackboard.h"
#include "Engine/Core/Errors.h"
#include "VelmoraGame/EnemyLogic/Attacks/AttackBlackboardKeys.h"
#include "VelmoraGame/EnemyLogic/EnemyBody.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"

namespace Velmora::Game {

bool StepDurationManipulation::Holds() const {
    switch (mode_) {
    case Mode::Hold:
    case Mode::HoldAndInterrupt:
        return true;
    case Mode::Interrupt:
        return false;
    }
    throw OutOfRangeError("No step duration mode {}", static_cast<int>(mode_));
}

bool StepDurationManipulation::Interrupts() const {
    switch (mode_) {
    case Mode::Interrupt:
    case Mode::HoldAndInterrupt:
        return true;
    case Mode::Hold:
        return false;
    }
    throw OutOfRangeError("No step duration mode {}", static_cast<int>(mode_));
}

std::optional<float> StepDurationManipulation::CalculateDuration() {
    Holds();
    return duration_;
}

std::optional<float> StepDurationManipulation::CalculateDurationOverride() {
    return Interrupts() ? std::optional(duration_) : std::nullopt;
}

bool StepDurationManipulation::LockingStep() {
    return Holds() && !timer_.CoutdownOver();
}

bool StepDurationManipulation::RequireStop() {
    // In `HoldAndInterrupt` this turns true on the same condition that releases LockingStep, so
    // the two never contradict each other.
    return Interrupts() && timer_.CoutdownOver();
}

void FinishStepOnHit::Begin() {
    // A hit already noted on the blackboard counts too: RequireStop is then true from the start,
    // without waiting for the event.
    hasHit_ = Board().Get<bool>(AttackKeys::AttackHasHit);
    Body().callbacks.hitUnit.Subscribe(this, &FinishStepOnHit::OnHitUnit);
}

void FinishStepOnHit::StopListening() {
    Body().callbacks.hitUnit.Unsubscribe(this, &FinishStepOnHit::OnHitUnit);
    if (hasHit_) {
        User().CancelPrepEffects();
        User().DisableCritical();
    }
}

} // namespace Velmora::Game
