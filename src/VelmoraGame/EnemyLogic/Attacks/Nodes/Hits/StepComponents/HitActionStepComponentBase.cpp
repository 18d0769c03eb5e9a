/*
 * Binds a step component to its step and gives it short ways to the enemy's parts. The step is the
 * only stored link: enemy and blackboard are reached through it, and the body's parts through the
 * enemy, looked up anew on each call.
 */
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/HitActionStepComponentBase.h"

#include "Common/Animation/CallbackAnimationPlayer.h"
#include "Common/IdTriggers/IdTriggerContext.h"
#include "Common/Movement/Flocking/FlockingSeeker2D.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "VelmoraGame/EnemyLogic/Attacks/BTNodes/Hits/HitActionStepBTNode.h"
#include "VelmoraGame/EnemyLogic/EnemyBody.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"

namespace Velmora::Game {

void HitActionStepComponentBase::Initialize(HitActionStepBTNode& owner) {
    // Must be set before Init, because overrides of Init already reach the step and the enemy
    // through it.
    step_ = &owner;
    Init();
}

EnemyImpl& HitActionStepComponentBase::User() const {
    return step_->User();
}

Blackboard& HitActionStepComponentBase::Board() const {
    return step_->GetBlackboard();
}

EnemyBody& HitActionStepComponentBase::Body() const {
    return User().Body();
}

Common::FlockingSeeker2D& HitActionStepComponentBase::Seeker() const {
    return *Body().seeker;
}

Common::CallbackAnimationPlayer& HitActionStepComponentBase::Animations() const {
    return *Body().animationPlayer;
}

Common::IdTriggerContext& HitActionStepComponentBase::Triggers() const {
    return *Body().idTriggerContext;
}

const Ref<NavMeshAgent>& HitActionStepComponentBase::Agent() const {
    return Body().agent;
}

} // namespace Velmora::Game
