/*
 * Gives a beaten enemy one last attack, run as a behaviour tree of its own, before it passes to
 * the defeated state. Begin starts the chain effects and the tree, and OnCombatActionFinished
 * leaves for EnemyDefeatedState with the same direction and critical flag that this state was
 * given.
 */
#include "VelmoraGame/EnemyLogic/States/FarewellAttackState.h"

#include "Common/Animation/CallbackAnimationPlayer.h"
#include "Engine/BehaviourTrees/BehaviourTreeDebugger.h"
#include "Engine/BehaviourTrees/Blackboard.h"
#include "Engine/BehaviourTrees/Node.h"
#include "VelmoraGame/Combat/Hitboxes/CounterContext.h"
#include "VelmoraGame/EnemyLogic/Attacks/AttackBlackboardKeys.h"
#include "VelmoraGame/EnemyLogic/Attacks/EnemyAttackGraph.h"
#include "VelmoraGame/EnemyLogic/EnemyBody.h"
#include "VelmoraGame/EnemyLogic/EnemyConfig.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"
#include "VelmoraGame/EnemyLogic/States/DisarmParticles.h"
#include "VelmoraGame/EnemyLogic/States/EnemyDefeatedState.h"

namespace Velmora::Game {

FarewellAttackState::FarewellAttackState(Vec3 direction, bool isCritical)
    : direction_(direction), isCritical_(isCritical) {}

void FarewellAttackState::Begin() {
    EnemyImpl& enemy = *Context();
    // Both callbacks are the same handler, so the particles are requested whichever of the two is
    // called.
    PerformChainEffects(direction_, isCritical_, {this, &FarewellAttackState::FireDefeatParticles},
                        {this, &FarewellAttackState::FireDefeatParticles});
    farewellAttackTree_ = enemy.Configs().farewellAttack->GenerateBehaviourTree(enemy);
    // The last attack aims back where the counter came from.
    enemy.Blackboard->Set(AttackKeys::AttackDirection, Vec2(-direction_.x, -direction_.y));
    // The attack direction is already on the blackboard at this point, so the tree's nodes can
    // read it from their first run.
    farewellAttackTree_->Start();
    if (enemy.BTdebugger)
        enemy.BTdebugger->SetTree(farewellAttackTree_);
    Body().animationPlayer->ForceEvaulate();
}

// The checks pass over a tree that was not created, has finished by itself or is already stopping.
void FarewellAttackState::End() {
    // Whatever ends the farewell attack ends its tree with it, so that the beaten enemy never fights on.
    if (farewellAttackTree_ && farewellAttackTree_->IsRunning() && !farewellAttackTree_->IsStopRequested())
        farewellAttackTree_->Stop();
}

void FarewellAttackState::FireDefeatParticles() {
    SpawnDisarmParticlesAfterDelay(*Context(), isCritical_, std::nullopt, false);
}

// The last attack cannot be countered: each attempt gets the failed context, critical or not.
std::shared_ptr<CounterContext> FarewellAttackState::OnCounteredBy(ICountererUnit&, bool) {
    return CounterContext::Fail();
}

void FarewellAttackState::OnCombatActionFinished() {
    ExitToNew<EnemyDefeatedState>(direction_, isCritical_, false);
}

} // namespace Velmora::Game
