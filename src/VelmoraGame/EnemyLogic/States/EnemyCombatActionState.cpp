/*
 * Runs an attack's behaviour tree from Begin to End and keeps the action queue, the stance and the
 * target flag in step with it. The tree and this state talk through blackboard keys: hits and
 * counters are written there, and a landed counter switches off the attack volumes. A finished
 * tree resets the enemy to a resting state, while any other exit counts as a cut-off attack. End
 * tells the two apart by `finishedAction_`.
 */
#include "VelmoraGame/EnemyLogic/States/EnemyCombatActionState.h"

#include "Common/AI/ActionQueues/ActionQueueActor.h"
#include "Common/Blackboards/BlackboardVariables.h"
#include "Engine/BehaviourTrees/BehaviourTreeDebugger.h"
#include "Engine/BehaviourTrees/Blackboard.h"
#include "Engine/BehaviourTrees/Node.h"
#include "VelmoraGame/Combat/Hitboxes/CounterContext.h"
#include "VelmoraGame/EnemyLogic/Attacks/AttackBlackboardKeys.h"
#include "VelmoraGame/EnemyLogic/EnemyBody.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"
#include "VelmoraGame/EnemyLogic/Stances/EnemyStanceInstance.h"

namespace Velmora::Game {

EnemyCombatActionState::EnemyCombatActionState(std::shared_ptr<Root> root, bool inTurn, bool isPlanned)
    : root_(std::move(root)), inTurn_(inTurn), isPlanned_(isPlanned) {}

// Without a blackboard no counter can have landed, so the attack volumes stay live.
bool EnemyCombatActionState::CounterHit() const {
    const std::shared_ptr<Blackboard>& blackboard = Context()->Blackboard;
    return blackboard && blackboard->Get<bool>(AttackKeys::CounterHit);
}

void EnemyCombatActionState::Begin() {
    EnemyImpl& enemy = *Context();
    enemy.HasAttackedInStance = true;
    if (Common::FlagVariable* flag = Body().hasTargetVariable)
        flag->Raise();
    if (inTurn_)
        enemy.ActionQueueActor->OnActionStart();
    root_->Start();
    if (enemy.BTdebugger)
        enemy.BTdebugger->SetTree(root_);
}

void EnemyCombatActionState::OnAttackHit(ICountererUnit&) {
    root_->GetBlackboard().Set(AttackKeys::AttackHasHit, true);
}

// Marks the counter at once, which turns off the attack volumes, but leaves its effect to the
// moment the counter finishes. Without protection that costs stance health; with it the tree is
// only told to stop and where the counter came from or pushed.
std::shared_ptr<CounterContext> EnemyCombatActionState::OnCounteredBy(ICountererUnit& target, bool isCritical) {
    Blackboard& blackboard = *Context()->Blackboard;
    const bool hasProtection = blackboard.Get<bool>(AttackKeys::HasCounterProtection);
    blackboard.Set(AttackKeys::CounterHit, true);
    const Vec3 direction = CalculateHitDirection(target);
    std::shared_ptr<CounterContext> answer =
        hasProtection ? CounterContext::Partial() : CounterContext::Common(isCritical);
    answer->direction = direction;
    // The handler shares ownership of this state, because the counter can finish after the enemy
    // has left it; OnCounterHitComplete then passes the hit to the current state.
    const auto self = SharedAs<EnemyCombatActionState>();
    // The context holds the handler, so a shared pointer to the context inside it would form a
    // cycle and neither would be freed.
    const std::weak_ptr<CounterContext> weakAnswer = answer;
    answer->OnCounterFinished.Subscribe(Context(), [self, hasProtection, isCritical, direction, weakAnswer] {
        if (!hasProtection) {
            self->OnCounterHitComplete(isCritical, direction);
            return;
        }
        // A protected attack is only interrupted: the running tree reacts, and the stance keeps its health.
        Blackboard& board = *self->Context()->Blackboard;
        board.Set(AttackKeys::AttackInterrupt, true);
        const std::shared_ptr<CounterContext> finished = weakAnswer.lock();
        board.Set(AttackKeys::CounterDirection, Vec2(finished ? finished->direction : direction));
    });
    return answer;
}

void EnemyCombatActionState::OnCombatActionFinished() {
    // Must be set before the reset, since leaving the state runs End, which would otherwise report
    // the attack as cancelled.
    finishedAction_ = true;
    DoStateReset();
}

void EnemyCombatActionState::End() {
    EnemyImpl& enemy = *Context();
    if (Common::FlagVariable* flag = Body().hasTargetVariable)
        flag->Lower();
    // A granted turn is closed as over or cancelled. An attack outside a turn has none to close,
    // but a planned one may have carried a waiting request over from the idle state, and that is
    // withdrawn here.
    if (const Ref<Common::ActionQueueActor>& actor = enemy.ActionQueueActor) {
        if (inTurn_ && finishedAction_)
            actor->OnActionOver();
        else if (inTurn_)
            actor->OnActionCanceled();
        else if (actor->ActionRequested())
            actor->StopActionRequest();
    }
    if (const std::shared_ptr<EnemyStanceInstance>& stance = enemy.CurrentStance())
        stance->OnActionOver(isPlanned_);
    // Stops a tree that is still running when a stagger or defeat ends the attack, without asking
    // twice.
    if (!root_->IsStopRequested())
        root_->Stop();
    if (!finishedAction_)
        enemy.CancelPrepEffects();
}

} // namespace Velmora::Game
