#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/TurnWalkAnimationComponent.h"

#include "Common/Animation/CallbackAnimationPlayer.h"
#include "Common/IdTriggers/IdTriggerContext.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "RilletTools/Common/Wait.h"

namespace Velmora::Game {

bool TurnWalkAnimationComponent::MovesSideways() const {
    const Ref<NavMeshAgent>& agent = Agent();
    return agent && agent->Velocity().x != 0;
}

void TurnWalkAnimationComponent::Begin() {
    // The wait gives up once the step has ended, even when the enemy never moved; its callback, owned by this
    // component, is dropped then.
    const auto self = std::weak_ptr(SharedAs<TurnWalkAnimationComponent>());
    RilletTools::Wait::UntilThenDo(
        [self] {
            const auto component = self.lock();
            return !component || !component->IsAlive() || component->MovesSideways();
        },
        {this, &TurnWalkAnimationComponent::OnStartedMoving});
}

void TurnWalkAnimationComponent::OnStartedMoving() {
    agent_ = Agent();
    facingRight_ = agent_->Velocity().x > 0;
    if (parameters_.playTurnAtStart)
        ChangeDirection();
    else
        PlayWalk();
}

void TurnWalkAnimationComponent::Update() {
    if (!agent_)
        return;
    const bool right = agent_->Velocity().x > 0;
    if (right == facingRight_)
        return;
    facingRight_ = right;
    ChangeDirection();
}

void TurnWalkAnimationComponent::ChangeDirection() {
    if (!parameters_.turnTrigger.empty())
        Triggers().FireTrigger(parameters_.turnTrigger);
    const int index = ++switchIndex_;
    Animations().PlayOnce(parameters_.turnAnimation, {this, [this, index] { OnTurnOver(index); }});
}

void TurnWalkAnimationComponent::OnTurnOver(int switchIndex) {
    // A newer turn replaced this one, and plays the walk when it ends.
    if (switchIndex == switchIndex_)
        PlayWalk();
}

void TurnWalkAnimationComponent::PlayWalk() {
    Animations().PlayLooped(parameters_.walkAnimation, {this, &TurnWalkAnimationComponent::OnWalkLoop});
}

void TurnWalkAnimationComponent::Freeze() {
    Animations().Pause();
}

} // namespace Velmora::Game
