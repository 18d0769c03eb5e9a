#include "VelmoraGame/EnemyLogic/Attacks/BTNodes/FinishAction.h"

#include "VelmoraGame/EnemyLogic/Attacks/AttackBlackboardKeys.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"

namespace Velmora::Game {

FinishAction::FinishAction(EnemyImpl& me) : Task("FinishAction"), me_(me) {}

void FinishAction::DoStart() {
    Blackboard& blackboard = GetBlackboard();
    blackboard.Set(AttackKeys::AttackInterrupt, false);
    blackboard.Set(AttackKeys::CounterHit, false);
    blackboard.Set(AttackKeys::HasCounterProtection, false);
    // The enemy's combat action state ends and stops this tree, which reports the action done.
    if (me_)
        me_->OnActionFinished();
}

} // namespace Velmora::Game
