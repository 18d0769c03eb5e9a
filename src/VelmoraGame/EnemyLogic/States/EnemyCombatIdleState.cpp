/*
 * Decides each frame whether a fighting enemy should attack, and moves to patrol once its target
 * is lost. A close target is answered with a response, which needs no turn; failing that, a
 * planned attack is tried, which may first have to wait for a turn in the action queue. Decide
 * clears the choice, fills it through these two paths and passes it to the combat action state.
 * End withdraws a turn request unless a planned attack is taking it along.
 */
#include "VelmoraGame/EnemyLogic/States/EnemyCombatIdleState.h"

#include "Common/AI/ActionQueues/ActionQueueActor.h"
#include "Common/Movement/Flocking/FlockingSeeker2D.h"
#include "VelmoraGame/Combat/CombatManager.h"
#include "VelmoraGame/Combat/Hitboxes/CombatRoles.h"
#include "VelmoraGame/EnemyLogic/AIRules/EnemyAIStyleSelector.h"
#include "VelmoraGame/EnemyLogic/AIRules/EnemyActionStyle.h"
#include "VelmoraGame/EnemyLogic/EnemyBody.h"
#include "VelmoraGame/EnemyLogic/EnemyConfig.h"
#include "VelmoraGame/EnemyLogic/EnemyIds.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"
#include "VelmoraGame/EnemyLogic/Stances/EnemyStanceInstance.h"
#include "VelmoraGame/EnemyLogic/States/EnemyCombatActionState.h"
#include "VelmoraGame/EnemyLogic/States/EnemyPatrolState.h"

#include <limits>

namespace Velmora::Game {
namespace {

Ref<SceneObject> TransformOf(const Ref<ICountererUnit>& unit) {
    ICountererUnit* target = unit.Get();
    return target ? Ref<SceneObject>(target->Transform()) : Ref<SceneObject>();
}

} // namespace

void EnemyCombatIdleState::Begin() {
    EnemyImpl& enemy = *Context();
    enemy.SetIsInCombat(true);
    OnMoveStateChanged();
    if (const std::shared_ptr<EnemyStanceInstance>& stance = enemy.CurrentStance())
        stance->UpdateResponseChecks();
    Body().FireTrigger(EnemyTriggerIds::CombatIdle);
    if (const Ref<Common::FlockingSeeker2D>& seeker = Body().seeker)
        seeker->SetTarget(TransformOf(enemy.Target()));
}

// A dead or disabled target counts as lost. The stance check also protects Decide, which uses the
// stance without testing it.
void EnemyCombatIdleState::Update() {
    const EnemyImpl& enemy = *Context();
    const ICountererUnit* target = enemy.Target().Get();
    if (!target || !target->IsUnitAlive() || !target->IsUnitEnabled()) {
        ExitToNew<EnemyPatrolState>();
        return;
    }
    const std::shared_ptr<EnemyStanceInstance>& stance = enemy.CurrentStance();
    if (!stance)
        return;
    if (const Ref<Common::FlockingSeeker2D>& seeker = Body().seeker)
        seeker->SetMovementStyle(stance->StyleSelector().MovementStyle());
    Decide();
}

void EnemyCombatIdleState::Decide() {
    EnemyImpl& enemy = *Context();
    // The last frame's choice is cleared first, so a stale action or turn cannot start an attack.
    stance_ = enemy.CurrentStance();
    action_ = nullptr;
    isInTurn_ = false;
    isPlanned_ = false;
    if (IsInResponseRange()) {
        action_ = stance_->GetResponseAction();
        if (action_)
            Body().callbacks.responseTriggered.Invoke();
    }
    // Also reached in response range when the stance has no response to offer.
    if (!action_)
        ChoosePlannedAction();
    Common::ActionQueueActor& actor = *enemy.ActionQueueActor;
    // An enemy that drifts out of range gives up its place in the queue instead of holding it
    // while unable to attack.
    if (actor.ActionRequested() && !IsInPlanRange())
        actor.StopActionRequest();
    if (!action_)
        return;
    // Set before the exit because End reads it on the way out. A response leaves it false, so any
    // waiting request is dropped.
    leavingForPlannedAction_ = isPlanned_;
    ExitToNew<EnemyCombatActionState>(action_, isInTurn_, isPlanned_);
}

// Leaves `action_` null when the enemy is too far, cannot act or still waits for its turn; Decide
// then stays idle and tries again next frame.
void EnemyCombatIdleState::ChoosePlannedAction() {
    EnemyImpl& enemy = *Context();
    Common::ActionQueueActor& actor = *enemy.ActionQueueActor;
    EnemyAIStyleSelector& styles = stance_->StyleSelector();
    if (styles.Refresh()) {
        const EnemyActionStyle* style = styles.ActionStyle();
        actor.SetActionQueue(CombatManager::Instance()->GetQueue(style ? style->actionQueue : std::string()));
    }
    // Set even if no action follows, which has no effect because Decide returns before using it.
    isPlanned_ = true;
    if (!IsInPlanRange() || !stance_->CanAct())
        return;
    if (!stance_->WaitsForTurn()) {
        action_ = stance_->GetPlannedAction();
        return;
    }
    if (!actor.ActionRequested())
        actor.RequestAction();
    // Checked right after the request, so a turn granted at once is used in the same frame. If the
    // stance offers no action, the request stays and `isInTurn_` remains false.
    if (actor.ActionRequested() && actor.IsMyTurnToAttack()) {
        action_ = stance_->GetPlannedAction();
        isInTurn_ = action_ != nullptr;
    }
}

void EnemyCombatIdleState::End() {
    // A turn asked for in this state is kept only by the planned attack it was asked for: a stun, a defeat or a
    // patrol would otherwise leave a dead entry that holds the queue's slots for good.
    const Ref<Common::ActionQueueActor>& actor = Context()->ActionQueueActor;
    if (actor && actor->ActionRequested() && !leavingForPlannedAction_)
        actor->StopActionRequest();
}

// Handles only a target that is gone; one that is present but dead or disabled is caught by
// Update.
void EnemyCombatIdleState::OnTargetUpdated() {
    if (!Context()->Target())
        ExitToNew<EnemyPatrolState>();
}

// The limit itself is outside: with a range of 2, a distance of 1.9 allows a response and 2 does
// not.
bool EnemyCombatIdleState::IsInResponseRange() const {
    return DistanceToTarget() < Context()->Configs().minResponseRange;
}

bool EnemyCombatIdleState::IsInPlanRange() const {
    return DistanceToTarget() < Context()->Configs().minPlanAttackRange;
}

// Infinity for a missing target fails both range tests, whatever the configured limits.
float EnemyCombatIdleState::DistanceToTarget() const {
    const ICountererUnit* target = Context()->Target().Get();
    if (!target)
        return std::numeric_limits<float>::infinity();
    return glm::distance(target->Transform().Position2D(), Body().Position2D());
}

} // namespace Velmora::Game
