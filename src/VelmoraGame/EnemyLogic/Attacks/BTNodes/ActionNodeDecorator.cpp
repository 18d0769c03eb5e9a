/*
 * Brackets the run of an action's subtree, pairing each start of the count and the behaviours with
 * an end before the result is reported.
 */
#include "VelmoraGame/EnemyLogic/Attacks/BTNodes/ActionNodeDecorator.h"

#include "VelmoraGame/EnemyLogic/Attacks/ActionBehaviours/ActionBehaviourNodeBase.h"
#include "VelmoraGame/EnemyLogic/Attacks/ActionNodeBase.h"
#include "VelmoraGame/EnemyLogic/Attacks/AttackBlackboardKeys.h"

namespace Velmora::Game {

ActionNodeDecorator::ActionNodeDecorator(EnemyImpl& user, const ActionNodeBase& asset,
                                         std::vector<const ActionBehaviourNodeBase*> behaviourNodes,
                                         std::shared_ptr<Node> child)
    : Decorator("Action Behaviours Trigger", std::move(child)), user_(&user), asset_(&asset),
      behaviourNodes_(std::move(behaviourNodes)) {}

void ActionNodeDecorator::DoStart() {
    Blackboard& blackboard = GetBlackboard();
    // Reset before the behaviours and the subtree start, so that neither sees what the previous
    // action left behind.
    blackboard.Set(AttackKeys::AttackHasHit, false);
    blackboard.Set(AttackKeys::AttackInterrupt, false);
    blackboard.Set(AttackKeys::CounterHit, false);
    asset_->ChangeActiveCount(1);
    for (const ActionBehaviourNodeBase* behaviour : behaviourNodes_)
        behaviour->OnStart(*user_);
    // A behaviour's OnStart may already have stopped this node. The child then never starts and
    // cannot report, so its end is played here as a failure, which keeps the count and the OnEnd
    // calls paired.
    if (GetState() == State::Active)
        Decorated().Start();
    else if (IsStopRequested())
        DoChildStopped(Decorated(), false);
}

void ActionNodeDecorator::DoChildStopped(Node&, bool success) {
    asset_->ChangeActiveCount(-1);
    for (const ActionBehaviourNodeBase* behaviour : behaviourNodes_)
        behaviour->OnEnd(*user_, !success);
    // Reported last, since the parent may start the next action within this call.
    Stopped(success);
}

} // namespace Velmora::Game
