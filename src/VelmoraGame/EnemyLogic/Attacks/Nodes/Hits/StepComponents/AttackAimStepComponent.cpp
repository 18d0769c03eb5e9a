/*
 * Turns the seeker towards the target until the component fires, then writes the locked aim to the
 * blackboard. HasAimed is cleared in Begin and set after the other keys, so a reader that finds it
 * true also finds this step's values.
 */
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/AttackAimStepComponent.h"

#include "Common/Movement/Flocking/FlockingSeeker2D.h"
#include "Engine/BehaviourTrees/Blackboard.h"
#include "VelmoraGame/EnemyLogic/Attacks/AttackBlackboardKeys.h"
#include "VelmoraGame/EnemyLogic/Attacks/BTNodes/Hits/HitActionStepBTNode.h"

namespace Velmora::Game {

void AttackAimStepComponent::Begin() {
    Board().Set(AttackKeys::HasAimed, false);
}

void AttackAimStepComponent::OnUpdate() {
    if (!enabled_ || Fired())
        return;
    const auto [direction, target] = Step().CalculateInstantTargets(false);
    Seeker().SetLookDirection(Normalized(Vec2(direction)));
}

void AttackAimStepComponent::OnFired() {
    if (!enabled_)
        return;
    const auto [direction, target] = Step().CalculateInstantTargets(false);
    direction_ = Vec2(direction);
    position_ = target;
    Blackboard& board = Board();
    board.Set(AttackKeys::AttackDirection, Normalized(direction_));
    // direction_ keeps its full length: an offset of (3, 4) stores direction (0.6, 0.8) and
    // distance 5.
    board.Set(AttackKeys::AttackDistance, glm::length(direction_));
    board.Set(AttackKeys::AttackPosition, position_);
    board.Set(AttackKeys::HasAimed, true);
}

} // namespace Velmora::Game
