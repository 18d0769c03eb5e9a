/*
 * Runs an enemy's stun from the first push until it recovers or is countered. Begin opens the stun
 * volume, clears the seeker's target and adds the stagger armour hold; End closes the volume and
 * removes the hold, so the two must stay paired. In between, Update watches the stun's progress
 * for the closing warning, and new knockback turns into a dash. The state is left in one of two
 * ways: a counter sets countered_ and refills the endurance, while a stun that simply ends plays
 * the recovery clip and then resets the state.
 */
#include "VelmoraGame/EnemyLogic/States/EnemyStunnedState.h"

#include "Common/Animation/CallbackAnimationPlayer.h"
#include "Common/Movement/Flocking/FlockingSeeker2D.h"
#include "Engine/BehaviourTrees/Blackboard.h"
#include "Engine/Core/SceneObject.h"
#include "VelmoraGame/Combat/Hitboxes/CounterContext.h"
#include "VelmoraGame/Combat/Hitboxes/CounterableHitbox.h"
#include "VelmoraGame/Combat/Stamina.h"
#include "VelmoraGame/EnemyLogic/Attacks/AttackBlackboardKeys.h"
#include "VelmoraGame/EnemyLogic/EnemyBody.h"
#include "VelmoraGame/EnemyLogic/EnemyIds.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"
#include "VelmoraGame/EnemyLogic/States/StaggerArmorHold.h"

namespace Velmora::Game {

namespace {
/// The share of the stun after which "stun-recover-close" warns that the enemy is about to get up.
constexpr float RecoveryCloseAlpha = 0.8f;
} // namespace

EnemyStunnedState::EnemyStunnedState(Vec2 knockbackDirection, float knockbackDistance)
    : knockbackDirection_(knockbackDirection), distance_(knockbackDistance) {}

void EnemyStunnedState::Begin() {
    EnemyBody& body = Body();
    SetStunVolumeActive(true);
    body.seeker->SetTarget(Ref<SceneObject>());
    body.FireTrigger(EnemyTriggerIds::StunStart);
    // A distance of 0, as the default constructor leaves it, skips both the push and the facing
    // lock.
    if (distance_ > 0) {
        Dash(knockbackDirection_, distance_, body.StunKnockbackSpeed);
        // The facing is the push reversed: knocked along (1, 0), the enemy is locked to (-1, 0)
        // and looks back to where the blow came from.
        Context()->LockCustomDirection(Vec3(-knockbackDirection_, 0));
    }
    body.callbacks.stunOn.Invoke();
    body.animationPlayer->PlayLooped(body.animationParameters.stun);
    StaggerArmorHold::Add(body, this);
}

void EnemyStunnedState::End() {
    EnemyBody& body = Body();
    SetStunVolumeActive(false);
    body.callbacks.stunOff.Invoke();
    StaggerArmorHold::Remove(body, this);
    // The stun may have locked the facing for its knockback; a recovered enemy faces freely again.
    Context()->DisableDirectionLock();
}

void EnemyStunnedState::Update() {
    // The flag limits the warning to one firing per state object. An alpha of exactly 0.8 still
    // waits; 0.81 fires.
    if (firedRecoveryClose_ || Body().enduranceStamina->StunAlpha() <= RecoveryCloseAlpha)
        return;
    firedRecoveryClose_ = true;
    Body().FireTrigger(EnemyTriggerIds::StunRecoverClose);
}

std::shared_ptr<CounterContext> EnemyStunnedState::OnCounteredBy(ICountererUnit& target, bool isCritical) {
    // This has to come before RecoverToMax below: if the refill ends the stun,
    // OnStunChanged(false) must find the flag set, or it would begin the ordinary recovery in the
    // middle of the counter.
    countered_ = true;
    Context()->Blackboard->Set(AttackKeys::CounterHit, true);
    const Vec3 direction = CalculateHitDirection(target);
    std::shared_ptr<CounterContext> context = CounterContext::Common(isCritical);
    context->direction = direction;
    // The lambda copies isCritical and direction because it can run after this call has returned.
    context->OnCounterFinished.Subscribe(
        this, [this, isCritical, direction] { OnCounterHitComplete(isCritical, direction); });
    Body().enduranceStamina->RecoverToMax();
    return context;
}

void EnemyStunnedState::TryKnockback(int, Vec2 direction, float distance, float, std::optional<float> speedOverride) {
    // Power and stun duration play no part here, and unlike OnStunKnockback this push leaves the
    // facing alone.
    Dash(direction, distance, speedOverride.value_or(Body().StunKnockbackSpeed));
}

void EnemyStunnedState::OnStunKnockback(float knockback, Vec2 knockbackDirection) {
    if (knockback <= 0)
        return;
    Dash(knockbackDirection, knockback, Body().StunKnockbackSpeed);
    Context()->LockCustomDirection(Vec3(-knockbackDirection, 0));
}

void EnemyStunnedState::OnStunChanged(bool stunned) {
    if (!stunned && !countered_)
        BeginRecover();
}

void EnemyStunnedState::BeginRecover() {
    EnemyBody& body = Body();
    const std::string& recover = body.animationParameters.stunRecover;
    // With no recovery clip there is no callback to wait for, so the state resets at once and
    // StunRecoverStart is not fired.
    if (recover.empty()) {
        Recover();
        return;
    }
    // From here AttackHitboxesDisabled returns true, and the stun volume closes before the clip
    // starts rather than waiting for End.
    recovering_ = true;
    SetStunVolumeActive(false);
    body.FireTrigger(EnemyTriggerIds::StunRecoverStart);
    body.animationPlayer->PlayOnce(recover, {this, &EnemyStunnedState::Recover});
}

void EnemyStunnedState::Recover() {
    // A play-once callback also comes when another clip replaced this one; by then the stun may be over.
    if (!IsActive())
        return;
    DoStateReset();
    Body().FireTrigger(EnemyTriggerIds::StunRecoverEnd);
}

void EnemyStunnedState::Dash(Vec2 direction, float distance, float speed) {
    const EnemyBody& body = Body();
    body.seeker->PerformDash(Vec3(direction, 0), distance, speed, {}, &body.pushedCurve);
}

void EnemyStunnedState::SetStunVolumeActive(bool active) {
    if (const Ref<CounterableHitbox>& volume = Body().stunHitbox)
        volume->GetObject().SetActive(active);
}

} // namespace Velmora::Game
