/*
 * Aims a dash, hands it to the steering and keeps the step open until the steering calls back.
 * Init measures direction, vector and length, from which the step's duration is then worked out.
 * Firing passes the vector on, and the callback sets the flag that releases the step. Finish
 * undoes what the dash or a counter left on the enemy.
 */
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/Movement/DashStepComponent.h"

#include "Common/IdTriggers/IdTriggerContext.h"
#include "Engine/BehaviourTrees/Blackboard.h"
#include "Engine/Core/Errors.h"
#include "VelmoraGame/EnemyLogic/Attacks/AttackBlackboardKeys.h"
#include "VelmoraGame/EnemyLogic/Attacks/BTNodes/Hits/HitActionStepBTNode.h"
#include "VelmoraGame/EnemyLogic/Attacks/Parameters/Dash/DashUtils.h"
#include "VelmoraGame/EnemyLogic/EnemyIds.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"

#include <algorithm>
#include <limits>

namespace Velmora::Game {

Vec2 DashStepComponentBase::GetDirection() const {
    switch (directionMode_) {
    case DashDirectionMode::Immediate:
        return DashUtils::CalculateAttackVector(User(), true);
    case DashDirectionMode::FromLockIn:
        return Step().TargetDirection();
    case DashDirectionMode::FromHitDirection:
        return Board().Get<Vec2>(AttackKeys::CounterDirection);
    }
    throw OutOfRangeError("No dash direction mode {}", static_cast<int>(directionMode_));
}

float DashStepComponentBase::GetDistance() const {
    switch (directionMode_) {
    case DashDirectionMode::Immediate:
        return glm::length(DashUtils::CalculateAttackVector(User(), false));
    case DashDirectionMode::FromLockIn:
    case DashDirectionMode::FromHitDirection:
        // A counter supplies only a direction, so its mode borrows the length from the step's
        // target.
        return Step().TargetDistance();
    }
    throw OutOfRangeError("No dash direction mode {}", static_cast<int>(directionMode_));
}

void DashStepComponentBase::RefreshDash() {
    // The order matters, as each value feeds the next: direction (0, 1) and distance 4 give the
    // vector (0, 4), from which the parameters work out the dash length. Parameters() must already
    // be valid here.
    direction_ = GetDirection();
    toTarget_ = direction_ * GetDistance();
    dashDistance_ = Parameters().CalculateDistance(toTarget_);
}

std::optional<float> DashStepComponentBase::CalculateDuration() {
    const float speed = Parameters().speed;
    // A length of 6 at speed 12 with an offset of 0.25 gives 0.75 seconds. Speed 0 gives a step
    // without end instead of a division by zero.
    const float travel = speed == 0 ? std::numeric_limits<float>::infinity() : dashDistance_ / speed;
    return FireTimeOffset() + travel;
}

bool DashStepComponentBase::LockingStep() {
    Seeker().TriggerEarlyUpdate();
    return !finished_;
}

void DashStepComponentBase::OnFired() {
    // Only the immediate mode follows a target that has moved since Init; the other modes keep
    // their aim. At time 0 the values from Init still hold.
    if (directionMode_ == DashDirectionMode::Immediate && FireTimeAbsolute() > 0)
        RefreshDash();
    const bool backwards = Parameters().IsBackwards(toTarget_);
    Seeker().SetTarget(Ref<SceneObject>());
    DashUtils::PerformDashFromParameters(User(), Parameters(), toTarget_, {this, &DashStepComponentBase::OnDashOver},
                                         backwards);
    if (fireDashIdTrigger_)
        Triggers().FireTrigger(backwards ? EnemyTriggerIds::DashBackward : EnemyTriggerIds::DashForward);
}

void DashStepComponentBase::Freeze() {
    // A dash that has not fired, or is already over, needs no hold. The stop has no time limit, so
    // its id is kept for Finish to end it.
    if (Fired() && !finished_)
        freezeStop_ = Seeker().StopFor(std::numeric_limits<float>::infinity(), Vec3(Seeker().LookDirection(), 0));
}

void DashStepComponentBase::Finish() {
    TimedStepComponent::Finish();
    // The hold of a counter lasts only as long as the frozen step: the enemy must walk again afterwards.
    if (freezeStop_)
        Seeker().EndStop(*std::exchange(freezeStop_, std::nullopt));
    User().DisableDirectionLock();
    // Takes the planned dash length off the shared distance, so that later readers see what
    // remains: 10 with a dash of 4 becomes 6.
    if (Parameters().multiDashDistanceTracking)
        Board().Set(AttackKeys::AttackDistance, Board().Get<float>(AttackKeys::AttackDistance) - dashDistance_);
}

void ByDistanceDashStepComponent::Init() {
    if (parameterOptions_.empty())
        throw InvalidOperationError("A dash chosen by distance has no options");
    const float distance = Step().TargetDistance();
    // The limit itself belongs to the next option. With limits 3 and 6 and options A, B and C, a
    // distance of 2 picks A, 3 picks B and 7 picks C.
    const auto beyond = std::ranges::find_if(distances_, [distance](float limit) { return distance < limit; });
    const auto index = static_cast<std::size_t>(beyond - distances_.begin());
    chosenParameters_ = index < parameterOptions_.size() && beyond != distances_.end() ? parameterOptions_[index]
                                                                                       : parameterOptions_.back();
    // Comes after the choice, because it reads Parameters(), which dereferences the chosen option.
    RefreshDash();
}

} // namespace Velmora::Game
