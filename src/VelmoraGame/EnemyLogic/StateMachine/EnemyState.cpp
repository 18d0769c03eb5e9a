/*
 * Supplies the default reactions an enemy state falls back on, many of which end by building a
 * successor state and exiting to it. Endurance hits drain a stamina meter and lead to a stun, a
 * stagger or a brace; finished counters take stance health and lead to a stagger, the next stance
 * or defeat. Facts such as the stance, the stagger armour and the defeat live in the EnemyImpl
 * behind Context(), so they outlast any single state. The two hit judgements pin their state and
 * send their report last, so listeners hear of a hit once its outcome is settled.
 */
#include "VelmoraGame/EnemyLogic/StateMachine/EnemyState.h"

#include "Common/Animation/CallbackAnimationPlayer.h"
#include "Common/Dialogue/DialogueCharacter.h"
#include "Common/Movement/Flocking/FlockingSeeker2D.h"
#include "Common/SceneStructure/MonoScene.h"
#include "Engine/BehaviourTrees/Blackboard.h"
#include "Engine/Core/Log.h"
#include "VelmoraGame/Combat/Hitboxes/CombatRoles.h"
#include "VelmoraGame/Combat/Hitboxes/CounterContext.h"
#include "VelmoraGame/Combat/Hitboxes/KiAttackHitbox.h"
#include "VelmoraGame/Combat/Stamina.h"
#include "VelmoraGame/EnemyLogic/Attacks/AttackBlackboardKeys.h"
#include "VelmoraGame/EnemyLogic/EnemyBody.h"
#include "VelmoraGame/EnemyLogic/EnemyConfig.h"
#include "VelmoraGame/EnemyLogic/EnemyIds.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"
#include "VelmoraGame/EnemyLogic/Projectiles/EnemyChainBall.h"
#include "VelmoraGame/EnemyLogic/Projectiles/SpriteChain.h"
#include "VelmoraGame/EnemyLogic/Stances/EnemyStanceInstance.h"
#include "VelmoraGame/EnemyLogic/StateMachine/EnemyRoguelikeFadeoutFleeState.h"
#include "VelmoraGame/EnemyLogic/States/EnemyArriveState.h"
#include "VelmoraGame/EnemyLogic/States/EnemyCleanupState.h"
#include "VelmoraGame/EnemyLogic/States/EnemyCombatIdleState.h"
#include "VelmoraGame/EnemyLogic/States/EnemyCombatPausedState.h"
#include "VelmoraGame/EnemyLogic/States/EnemyDefeatedState.h"
#include "VelmoraGame/EnemyLogic/States/EnemyDialogueMoveState.h"
#include "VelmoraGame/EnemyLogic/States/EnemyDisabledState.h"
#include "VelmoraGame/EnemyLogic/States/EnemyFleeState.h"
#include "VelmoraGame/EnemyLogic/States/EnemyPatrolState.h"
#include "VelmoraGame/EnemyLogic/States/EnemyStaggerState.h"
#include "VelmoraGame/EnemyLogic/States/EnemyStunnedState.h"
#include "VelmoraGame/EnemyLogic/States/FarewellAttackState.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"

#include <algorithm>
#include <limits>

namespace Velmora::Game {
namespace {

constexpr const char* WalkBackwardsAnimation = "walk-backwards";

/// The push of a hit: a negative knockback pulls the enemy towards the hitter.
struct Push {
    Vec2 direction;
    float distance;
};

// Moves the sign from the distance into the direction, so the distance is never negative: a
// knockback of -2 along (1, 0) becomes a push of 2 along (-1, 0). Zero keeps the direction and
// pushes nowhere.
Push PushOf(float knockback, Vec2 hitDirection) {
    return knockback < 0 ? Push{-hitDirection, -knockback} : Push{hitDirection, knockback};
}

} // namespace

EnemyBody& EnemyState::Body() const {
    return Context()->Body();
}

std::shared_ptr<CounterContext> EnemyState::OnCounteredBy(ICountererUnit&, bool) {
    return CounterContext::Fail();
}

// Armour equal to the power still gives way: power 3 staggers armour 3, while armour 4 ignores it.
// The zero direction and distance make this a stagger on the spot.
void EnemyState::TryStagger(int power, float duration) {
    if (Context()->WasDefeated() || Context()->StaggerArmor() > power)
        return;
    ExitToNew<EnemyStaggerState>(Vec3(0), 0.0f, duration, std::nullopt, false, false);
}

// Uses the same armour test as TryStagger, but hands on the push and, when the caller gives one,
// its speed.
void EnemyState::TryKnockback(int power, Vec2 direction, float distance, float stunDuration,
                              std::optional<float> speedOverride) {
    if (Context()->WasDefeated() || Context()->StaggerArmor() > power)
        return;
    ExitToNew<EnemyStaggerState>(Vec3(direction, 0), distance, stunDuration, speedOverride, false, false);
}

// Gathers the hit's numbers, lets a ki critical replace damage and impact, drains endurance, then
// picks stun, stagger or brace from the result. Returns null, with nothing changed yet, when the
// state or the enemy ignores hits or the hitter is gone.
std::shared_ptr<EnemyEnduranceHitEventContext> EnemyState::OnEnduranceHit(const Ref<KiAttackHitbox>& hitter) {
    EnemyImpl& enemy = *Context();
    if (!IsCombatState() || IsInvulnerableState() || enemy.IsInvulnerable() || !hitter)
        return nullptr;
    // The judgement may leave this state half-way and still runs to its end.
    const auto pin = Pin();
    EnemyBody& body = Body();
    const EnemyConfig& configs = enemy.Configs();
    auto report = std::make_shared<EnemyEnduranceHitEventContext>();
    report->hitter = hitter;

    const float knockback = hitter->GetKnockbackFor(body.Position2D());
    const Vec2 hitDirection = hitter->GetHitDirectionFor(body.Position());
    float damage = hitter->Damage();
    float impact = hitter->Impact();
    // Judged on the hitter's plain damage before a critical replaces it, so the critical bonus
    // never turns a regular hit into a strong one.
    report->isStrongHit = damage > configs.strongHitThreshold;

    if (enemy.IsVulnerableToKiCritical() && !hitter->disableCritical) {
        damage = hitter->CalculateDamage(configs.kiCriticalDamageBonus);
        // The configured stagger takes the place of the hitter's impact, yet it still has to reach
        // the armour below to stagger.
        impact = configs.kiCriticalStagger;
        body.FireTrigger(EnemyTriggerIds::KiCritical);
        body.callbacks.kiCritical.Invoke();
        enemy.DisableCritical();
        report->isCritical = true;
    } else {
        // A hit before the window opens removes it for this attack.
        if (enemy.IsNearKiCritical())
            enemy.DisableCritical();
        body.callbacks.kiHitAny.Invoke();
    }

    Stamina* endurance = body.enduranceStamina.Get();
    // Read before the drain, so the report can tell the hit that emptied the meter from one on an
    // enemy already stunned.
    const bool wasStunned = endurance && endurance->IsStunned();
    if (endurance)
        endurance->Deplete(damage);
    enemy.SetImpactDirection(hitDirection);
    // An enemy without an endurance meter is never stunned here and is judged by its armour alone.
    const bool isStunned = endurance && endurance->IsStunned();

    const Push push = PushOf(knockback, hitDirection);
    if (isStunned) {
        if (damage > 0)
            body.callbacks.kiHitStun.Invoke();
        // The body's stun distance is a lower bound: with a bound of 2.5, a push of 1 becomes 2.5
        // and a push of 4 stays 4. The virtual call lets a state replace this reaction.
        OnStunKnockback(std::max(push.distance, body.StunKnockbackDistance), push.direction);
        report->isStunHit = !wasStunned;
        report->hasStaggered = true;
    } else {
        if (damage > 0)
            body.callbacks.kiHitNoStun.Invoke();
        if (impact >= static_cast<float>(enemy.StaggerArmor())) {
            if (damage > 0)
                body.callbacks.kiHitImpact.Invoke();
            ExitToNew<EnemyStaggerState>(Vec3(push.direction, 0), push.distance, body.StaggerTime, std::nullopt, false,
                                         false);
            report->hasStaggered = true;
        } else {
            body.callbacks.kiHitBraced.Invoke();
            enemy.OnKiHitBrace();
        }
    }
    // Braced hits and hits without damage fire neither trigger, though their report is still sent.
    if (damage > 0 && report->hasStaggered)
        body.FireTrigger(report->isStrongHit ? EnemyTriggerIds::KiStrong : EnemyTriggerIds::KiRegular);
    enemy.TookEnduranceHit.Invoke(report);
    return report;
}

void EnemyState::OnStunKnockback(float knockback, Vec2 knockbackDirection) {
    ExitToNew<EnemyStunnedState>(knockbackDirection, knockback);
}

// Pauses when there is no last target or when that target still lives; one that is gone or dead
// leaves the state as it is. Regaining control does nothing here.
void EnemyState::OnPlayerHasControlChanged(bool hasControl) {
    if (hasControl)
        return;
    // A player who died loses control too; the enemy then simply stops having someone to pause for.
    const ICountererUnit* last = Context()->LastValidTarget().Get();
    if (!Context()->LastValidTarget().IsAbsent() && !(last && last->IsUnitAlive()))
        return;
    ExitToNew<EnemyCombatPausedState>();
}

// Goes straight to the defeated state, past stance health and the farewell attack. Without a
// player in the scene the direction is zero.
void EnemyState::Defeat() {
    EnemyImpl& enemy = *Context();
    if (enemy.WasDefeated()) {
        Log::Warning("Called defeat on an enemy already defeated. This is not allowed");
        return;
    }
    const Ref<PlayerCharacter> player = Common::GetSceneComponent<PlayerCharacter>();
    const Vec3 direction = player ? Normalized(Body().Position() - player->Position()) : Vec3(0);
    if (const Ref<Common::FlockingSeeker2D>& seeker = Body().seeker)
        seeker->SetTarget(Ref<SceneObject>());
    enemy.LockCustomDirection(direction);
    ExitToNew<EnemyDefeatedState>(direction, false, false);
}

void EnemyState::OnSpawnedByEncounter() {
    ExitToNew<EnemyArriveState>();
}

void EnemyState::DoDialogueMoveTo(Vec3 target, Callback<bool> callback, std::optional<float> speed, bool flip,
                                  std::string animation) {
    ExitToNew<EnemyDialogueMoveState>(target, std::move(callback), speed, flip, std::move(animation));
}

// Passing true tells the cleanup state that the object is already going, so it is not destroyed a
// second time.
void EnemyState::OnObjectDestroy() {
    ExitToNew<EnemyCleanupState>(true);
}

// A missing seeker counts as a radial velocity of 0, which SetMoveAnimation shows as walking
// backwards while the enemy moves.
void EnemyState::OnMoveStateChanged() {
    if (Context()->IsAnimationLocked || AnimationsLocked())
        return;
    const Ref<Common::FlockingSeeker2D>& seeker = Body().seeker;
    SetMoveAnimation(Context()->IsMoving(), seeker ? seeker->RadialVelocity() : 0.0f);
}

// The stance and defeat test comes first, so a defeated enemy cannot slip back into combat
// whatever the player does. A missing player counts as one without control and leads to the pause.
void EnemyState::DoStateReset() {
    EnemyImpl& enemy = *Context();
    if (!enemy.CurrentStance() || enemy.WasDefeated()) {
        ExitToNew<EnemyDisabledState>();
        return;
    }
    const Ref<PlayerCharacter> player = Common::GetSceneComponent<PlayerCharacter>();
    if (player && player->HasControl()) {
        if (enemy.IsTargetAlive())
            ExitToNew<EnemyCombatIdleState>();
        else
            ExitToNew<EnemyPatrolState>();
        return;
    }
    ExitToNew<EnemyCombatPausedState>();
}

// An infinite drain empties the meter whatever it holds. The stun follows even without a meter,
// and the zero direction and distance add no push.
void EnemyState::ForceStun() {
    if (const Ref<Stamina>& endurance = Body().enduranceStamina)
        endurance->Deplete(std::numeric_limits<float>::infinity());
    ExitToNew<EnemyStunnedState>(Vec2(0), 0.0f);
}

// Takes one health point per finished counter. Health 3 drops to 2 and the enemy staggers; health
// 1 drops to 0 and the next stance is tried, where success still ends in the stagger and failure
// means defeat.
void EnemyState::OnCounterHitComplete(bool isCritical, Vec3 direction) {
    EnemyImpl& enemy = *Context();
    // The counter finishes at the player's keyframe, when the state that took it may be gone: the enemy's current
    // state completes it, and an enemy defeated meanwhile takes no more.
    if (!IsActive()) {
        if (!enemy.WasDefeated())
            enemy.CurrentState()->OnCounterHitComplete(isCritical, direction);
        return;
    }
    const auto pin = Pin();
    // Held by value, so this stance stays valid through the calls below even if the enemy moves on
    // to another.
    const std::shared_ptr<EnemyStanceInstance> stance = enemy.CurrentStance();
    if (!stance)
        return;
    ++enemy.HitsTaken;
    stance->SetHealth(stance->Health() - 1);
    auto report = std::make_shared<EnemyCounterHitEventContext>();
    report->isCritical = isCritical;
    // True when the stun state is current as the counter finishes; a state that took the counter
    // earlier does not count.
    report->isFromStun = dynamic_cast<const EnemyStunnedState*>(this) != nullptr;
    if (stance->Health() <= 0) {
        if (!enemy.TryAdvanceStance()) {
            report->isDefeat = true;
            OnDefeat(isCritical, direction);
            enemy.TookCounterHit.Invoke(report);
            // Without this return the stagger below would replace the state that OnDefeat has just
            // entered.
            return;
        }
        Body().callbacks.stanceChanged.Invoke();
    }
    ExitToNew<EnemyStaggerState>(direction, Body().DisarmKnockbackDistance, Body().DisarmStaggerTime, std::nullopt,
                                 true, true);
    enemy.TookCounterHit.Invoke(report);
}

void EnemyState::OnDefeat(bool isCritical, Vec3 direction) {
    if (Context()->Configs().farewellAttack)
        ExitToNew<FarewellAttackState>(direction, isCritical);
    else
        ExitToNew<EnemyDefeatedState>(direction, isCritical, true);
}

// Tries three sources in turn. A dash is returned as it is, without normalising; an attack
// direction is reversed and flattened, so (0, 2) gives (0, -1, 0); the last resort points from the
// target to the enemy.
Vec3 EnemyState::CalculateHitDirection(ICountererUnit& target) const {
    const Vec3 dash = target.Direction();
    if (glm::length(dash) != 0)
        return dash;
    const std::shared_ptr<Blackboard>& blackboard = Context()->Blackboard;
    if (blackboard && blackboard->IsSet(AttackKeys::AttackDirection))
        return Normalized(-Vec3(blackboard->Get<Vec2>(AttackKeys::AttackDirection), 0));
    return Normalized(Body().Position() - target.Transform().Position());
}

// Only builds the state; entering it is left to the caller.
std::shared_ptr<EnemyState> EnemyState::BuildFleeState(Vec3 direction, bool wasCritical) const {
    if (Context()->RoguelikeFadeoutFleeEnabled())
        return std::make_shared<EnemyRoguelikeFadeoutFleeState>(direction, wasCritical);
    return std::make_shared<EnemyFleeState>(direction, wasCritical);
}

// Leaves the current animation alone when the body lacks an animation player or the dialogue
// character that names the clip.
void EnemyState::PlayIdleAnimation() const {
    const EnemyBody& body = Body();
    if (body.animationPlayer && body.dialogueCharacter)
        body.animationPlayer->PlayLooped(body.dialogueCharacter->idleAnimation);
}

// While moving, a velocity of 0.5 plays the character's own walk, and 0 or -0.5 walks backwards.
// Moving forwards without a dialogue character changes nothing, as only the backwards clip has a
// fixed name.
void EnemyState::SetMoveAnimation(bool isMoving, float radialVelocity) const {
    if (!isMoving) {
        PlayIdleAnimation();
        return;
    }
    const EnemyBody& body = Body();
    if (!body.animationPlayer)
        return;
    if (radialVelocity > 0 && body.dialogueCharacter)
        body.animationPlayer->PlayLooped(body.dialogueCharacter->walkAnimation);
    else if (radialVelocity <= 0)
        body.animationPlayer->PlayLooped(WalkBackwardsAnimation);
}

// Without a local chain the callback runs at once. With an active ball, a critical waits for the
// ball's destruction unless the parameters say to break the chain regardless; otherwise the ball's
// Break is called and only `chainBreakCallback` runs. Without a ball the local chain breaks on the
// spot.
void EnemyState::PerformChainEffects(Vec3, bool wasCritical, Callback<> callback, Callback<> chainBreakCallback) {
    const EnemyBody::AnimationParameters& parameters = Body().animationParameters;
    const Ref<SpriteChain>& localChain = parameters.chainBallChain;
    if (!localChain) {
        callback();
        return;
    }
    if (const Ref<EnemyChainBall>& ball = Context()->ActiveBall()) {
        if (wasCritical && !parameters.alwaysBreakChain) {
            Log::Info("Full Ball Destroy");
            // The chain goes with the ball, however long its pull-back takes, whatever state the enemy is in by then.
            ball->destroyedEvent.Subscribe(localChain, [localChain, callback = std::move(callback)] {
                localChain->Break();
                callback();
            });
            return;
        }
        Log::Info("Just Break Chain");
        ball->Break();
        chainBreakCallback();
        return;
    }
    Log::Info("Break local chain");
    localChain->Break();
    callback();
}

// A null state gives false, since dynamic_cast passes null through.
bool EnemyState::IsDoingDialogueMove(const EnemyState* state) {
    return dynamic_cast<const EnemyDialogueMoveState*>(state) != nullptr;
}

} // namespace Velmora::Game
