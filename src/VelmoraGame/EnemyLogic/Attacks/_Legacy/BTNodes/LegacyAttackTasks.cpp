/*
 * Runs a legacy hit as three behaviour-tree tasks that are driven by clock updates and by
 * callbacks from animations and dashes. The preparation writes the aim's direction and distance to
 * the blackboard, and the hit reads them when it starts, so the preparation has to come first. The
 * hit raises the running-attack flag and locks the facing; after a successful hit both stay that
 * way until the recovery ends. Each way of ending a task goes through the base class, which stops
 * the updates, lets the task clean up and then reports.
 */
#include "VelmoraGame/EnemyLogic/Attacks/_Legacy/BTNodes/LegacyAttackTasks.h"

#include "Common/Animation/CallbackAnimationPlayer.h"
#include "Common/Movement/Flocking/FlockingSeeker2D.h"
#include "Common/Timers/LocalFreezeFrame.h"
#include "Common/Utils/RefDependentBehaviour.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "VelmoraGame/Combat/Hitboxes/CombatRoles.h"
#include "VelmoraGame/Combat/Projectiles/ProjectileBase.h"
#include "VelmoraGame/EnemyLogic/Attacks/AttackBlackboardKeys.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/Projectiles/ThrowProjectileStepComponent.h"
#include "VelmoraGame/EnemyLogic/Attacks/Parameters/Dash/DashUtils.h"
#include "VelmoraGame/EnemyLogic/Attacks/_Legacy/NodeBased/LegacyHitNode.h"
#include "VelmoraGame/EnemyLogic/EnemyBody.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"
#include "VelmoraGame/EnemyLogic/Projectiles/EnemyAttackProjectile.h"

#include <algorithm>
#include <fmt/format.h>

namespace Velmora::Game {
namespace {

Vec3 Flat(Vec2 v) {
    return {v.x, v.y, 0};
}

Common::FlockingSeeker2D& SeekerOf(EnemyImpl& me) {
    return *me.Body().seeker;
}

Common::CallbackAnimationPlayer& AnimationsOf(EnemyImpl& me) {
    return *me.Body().animationPlayer;
}

/// The length of a clip, 0 for none.
float ClipLength(EnemyImpl& me, const std::string& id) {
    return id.empty() ? 0 : AnimationsOf(me).GetDuration(id);
}

} // namespace

// Keeps references to the enemy and the graph node, not copies, so both must outlive the task.
LegacyAttackTask::LegacyAttackTask(std::string_view kind, EnemyImpl& me, const LegacyHitNode& attack)
    : Task(fmt::format("{}: {}", kind, attack.Name())), me_(me), attack_(attack) {}

void LegacyAttackTask::DoStart() {
    // Observes the clock before OnStart because OnStart may already end the task, as a hit without
    // a dash can. In the other order End would find no observer to remove, and Tick would be
    // registered for a finished task.
    GetClock().AddUpdateObserver({this, &LegacyAttackTask::Tick});
    OnStart();
}

// The common exit for success and for a stop. A call on a task that is not running does nothing.
// OnEnd comes before Stopped, so the blackboard and the facing are settled when the result is
// reported.
void LegacyAttackTask::End(bool success) {
    if (!IsRunning())
        return;
    GetClock().RemoveUpdateObserver({this, &LegacyAttackTask::Tick});
    OnEnd(success);
    Stopped(Result(success));
}

AttackPrepBTNode::AttackPrepBTNode(EnemyImpl& me, const LegacyHitNode& attack)
    : LegacyAttackTask("AttackPrepBTNode", me, attack) {}

// Only the way to a target is normalised, in 3D before z is dropped. The body's velocity is
// returned at its full length.
Vec2 AttackPrepBTNode::AimDirection(const EnemyImpl& me) {
    Vec2 aim{0};
    if (const Ref<ICountererUnit>& target = me.LastValidTarget())
        aim = Vec2(Normalized(target->Transform().Position() - me.BodyObject().Position()));
    else if (const Ref<Rigidbody2D>& rb = me.Body().rb)
        aim = rb->Velocity();
    return aim == Vec2(0) ? DashUtils::RandomDirection() : aim;
}

float AttackPrepBTNode::AttackDistance(const EnemyImpl& me, const LegacyHitNode& attack) {
    float distance = attack.dashDistance;
    // With dashDistance 3 and a variation of 1, a target 5 away gives 4, one 1 away gives 2, and
    // no target gives 3. The variation must not be negative, or the bounds given to std::clamp
    // would cross.
    if (const Ref<ICountererUnit>& target = me.LastValidTarget())
        distance = std::clamp(glm::distance(target->Transform().Position(), me.BodyObject().Position()),
                              attack.dashDistance - attack.dashDistanceVariation,
                              attack.dashDistance + attack.dashDistanceVariation);
    Log::Info("Attack distance: {}", distance);
    return distance;
}

void AttackPrepBTNode::OnStart() {
    me_.KiHitBraced.Subscribe(this, &AttackPrepBTNode::OnBraced);
    animationOver_ = false;
    aimed_ = false;
    timer_.Restart();
    const float animationLength = ClipLength(me_, attack_.prepAnimation);
    // The tell covers the longer of clip and prepTime, the same two that Tick waits for: a clip of
    // 0.5 s with a prepTime of 0.2 s gives 0.5 s.
    if (attack_.usePrepFx)
        me_.ShowTell(std::max(animationLength, attack_.prepTime), attack_.isHeavy, false);
    // Without a clip nothing would ever report its end, so it counts as over from the start and
    // prepTime alone sets the length. The attackPreparation callback is invoked only along with a
    // clip.
    if (attack_.prepAnimation.empty()) {
        animationOver_ = true;
    } else {
        AnimationsOf(me_).PlayOnce(attack_.prepAnimation, {this, [this] { animationOver_ = true; }});
        me_.Body().callbacks.attackPreparation.Invoke();
    }
    duration_ = animationLength;

    Common::FlockingSeeker2D& seeker = SeekerOf(me_);
    seeker.SetTarget(Ref<SceneObject>());
    toTarget_ = AimDirection(me_);
    if (!attack_.prepDash) {
        seeker.StopFor(duration_, Flat(toTarget_));
        return;
    }
    // Locked before toTarget_ is reversed, so an enemy that dashes away still faces its aim.
    me_.LockCustomDirection(Flat(toTarget_));
    if (attack_.prepDashAway)
        toTarget_ = -toTarget_;
    seeker.PerformDash(Flat(toTarget_), attack_.prepDashMovement, attack_.prepDashSpeed, {},
                       attack_.prepDashUseCurve ? &attack_.prepDashCurve : nullptr);
}

void AttackPrepBTNode::Tick() {
    const float elapsed = timer_.ElapsedSeconds();
    // The aim is taken afresh here, not from toTarget_, so it follows a target that moved since
    // the start. With a prepTime of 0.2 s and an aimTime of 0.5 it is fixed after 0.1 s. The check
    // stands before the one for the end, so that an aimTime below 1 has its values on the
    // blackboard before the task can succeed.
    if (!aimed_ && elapsed / attack_.prepTime > attack_.aimTime) {
        aimed_ = true;
        GetBlackboard().Set(AttackKeys::AttackDirection, AimDirection(me_));
        GetBlackboard().Set(AttackKeys::AttackDistance, AttackDistance(me_, attack_));
    }
    // Time, clip and hit-stop must all be over; whichever takes longest decides.
    if (elapsed > attack_.prepTime && animationOver_ && !isBracing_)
        End(true);
}

void AttackPrepBTNode::OnBraced() {
    if (didBraceFreeze_)
        return;
    didBraceFreeze_ = true;
    // Set before the freeze starts: if its callback came at once, the other order would leave the
    // flag up and Tick could never end the preparation.
    isBracing_ = true;
    const Ref<Common::LocalFreezeFrame>& freeze = me_.Body().freezeFrame;
    freeze->DoFreezeFrame({this, [this] { isBracing_ = false; }});
    SeekerOf(me_).StopFor(freeze->freezeTime, Flat(toTarget_));
}

void AttackPrepBTNode::OnEnd(bool success) {
    // Only a preparation with a dash has locked the facing, so only that one releases it.
    if (attack_.prepDash) {
        me_.UpdateFlip();
        me_.DisableDirectionLock();
    }
    // Unsubscribes on success and on a stop alike, so a hit braced later does not reach a finished
    // task.
    me_.KiHitBraced.Unsubscribe(this, &AttackPrepBTNode::OnBraced);
    // A preparation that ran its course leaves its telegraph to run out.
    if (!success)
        me_.CancelPrepEffects();
}

AttackHitBTNode::AttackHitBTNode(EnemyImpl& me, const LegacyHitNode& attack)
    : LegacyAttackTask("AttackHitBTNode", me, attack) {}

void AttackHitBTNode::OnStart() {
    // Cleared before the clip and the dash start, since their callbacks set these flags.
    isDashOver_ = false;
    isAnimationOver_ = false;
    firedFinished_ = false;
    Blackboard& board = GetBlackboard();
    board.Set(AttackKeys::IsRunningAttack, true);
    if (attack_.hitAnimation.empty())
        isAnimationOver_ = true;
    else
        AnimationsOf(me_).PlayOnce(attack_.hitAnimation, {this, &AttackHitBTNode::OnAnimationOver});

    direction_ = board.Get<Vec2>(AttackKeys::AttackDirection);
    targetPos_ = Vec2(board.Get<Vec3>(AttackKeys::AttackPosition));
    distance_ = board.Get<float>(AttackKeys::AttackDistance);
    // The time that throwTime and instantDashTime are fractions of. Without waiting for the clip
    // it is the nominal dash, 3 / 10 = 0.3 s with the default settings, even when distance_ was
    // aimed at another value.
    duration_ = attack_.waitForHitAnimation ? ClipLength(me_, attack_.hitAnimation) : attack_.DashDuration();
    timer_ = RilletTools::Timer::CreateAndStart();

    Common::FlockingSeeker2D& seeker = SeekerOf(me_);
    seeker.SetTarget(Ref<SceneObject>());
    const bool dashes = distance_ > 0 && !attack_.instantDash;
    if (dashes)
        seeker.PerformDash(Flat(DashDirection()), distance_, attack_.dashSpeed, {this, &AttackHitBTNode::OnDashOver},
                           attack_.hitDashUseCurve ? &attack_.hitDashCurve : nullptr);
    // Takes direction_ and not DashDirection(), so a hit that dashes away keeps facing its aim.
    me_.LockCustomDirection(Flat(direction_));
    // Without a dash the dash is over at once, which may end the hit now: after the facing is locked.
    if (!dashes)
        OnDashOver();
}

Vec2 AttackHitBTNode::DashDirection() const {
    return attack_.dashAway ? -direction_ : direction_;
}

void AttackHitBTNode::Tick() {
    const float t = timer_.ElapsedSeconds() / duration_;
    // With a duration of 0.3 s and a throwTime of 0.5 the volley leaves on the first update after
    // 0.15 s.
    if (attack_.projectile.enabled && !shotProjectile_ && t > attack_.projectile.throwTime)
        ShootProjectiles();
    if (attack_.instantDash && !didInstantDash_ && t > attack_.instantDashTime) {
        didInstantDash_ = true;
        if (const Ref<NavMeshAgent>& agent = me_.Body().agent)
            agent->Move(DashDirection() * distance_);
    }
}

void AttackHitBTNode::OnDashOver() {
    // The callback may arrive after the task was stopped or has ended; it must not change the
    // state then.
    if (!IsActive())
        return;
    isDashOver_ = true;
    FinishIfDone();
}

void AttackHitBTNode::OnAnimationOver() {
    if (!IsActive())
        return;
    isAnimationOver_ = true;
    FinishIfDone();
}

// Called by both callbacks, in whichever order they come. When the hit waits for its clip, dash
// and clip must both be over. Otherwise the end of the dash is enough if dashDistance is above 0;
// with a dashDistance of 0 the clip must be over too, or the hit would end as soon as it starts.
void AttackHitBTNode::FinishIfDone() {
    const bool done = attack_.waitForHitAnimation ? isDashOver_ && isAnimationOver_
                                                  : isDashOver_ && (attack_.dashDistance > 0 || isAnimationOver_);
    if (firedFinished_ || !done)
        return;
    firedFinished_ = true;
    End(true);
}

void AttackHitBTNode::ShootProjectiles() {
    // Set first, since Tick and OnEnd both check it before they throw.
    shotProjectile_ = true;
    const ProjectileThrowParameters& volley = attack_.projectile;
    const Vec3 start = me_.BodyObject().Position();
    for (const Vec2 direction :
         ThrowProjectileStepComponent::Directions(direction_, volley.howMany, volley.angleSpread)) {
        const Ref<EnemyAttackProjectile> thrown = Instantiate(volley.projectile, {.position = start, .rotation = 0.0f});
        // The projectile is given its enemy before Shoot, so the reference is in place when the
        // flight begins.
        Common::ProvideReference<EnemyImpl>(thrown->GetObject(), Ref<EnemyImpl>(&me_));
        thrown->Projectile()->Shoot(targetPos_, direction);
    }
}

void AttackHitBTNode::OnEnd(bool success) {
    // A dash can end before throwTime is reached, for example after 0.2 s when the throw was due
    // at 0.27 s; the volley is then thrown here. Success is not checked, so an interrupted hit
    // throws as well.
    if (attack_.projectile.enabled && !shotProjectile_)
        ShootProjectiles();
    // Stopped before its recovery could end the attack: a shove must not stay blocked until another swing ends.
    if (!success)
        GetBlackboard().Set(AttackKeys::IsRunningAttack, false);
}

AttackRecoverBTNode::AttackRecoverBTNode(EnemyImpl& me, const LegacyHitNode& attack)
    : LegacyAttackTask("AttackRecoverBTNode", me, attack) {}

void AttackRecoverBTNode::OnStart() {
    firedAnimation_ = false;
    timer_.Restart();
}

void AttackRecoverBTNode::Tick() {
    // Once the clip has been started, updates do nothing more and OnAnimationOver ends the task.
    // The flag keeps the clip from being started again on each update.
    if (firedAnimation_ || timer_.ElapsedSeconds() <= attack_.recoverTime)
        return;
    firedAnimation_ = true;
    if (attack_.recoverAnimation.empty())
        End(true);
    else
        AnimationsOf(me_).PlayOnce(attack_.recoverAnimation, {this, &AttackRecoverBTNode::OnAnimationOver});
}

void AttackRecoverBTNode::OnAnimationOver() {
    if (!IsActive())
        return;
    Log::Info("Finished Recover node");
    End(true);
}

// Undoes what the hit left in place, the locked facing and the running-attack flag, and does so
// for an interrupted recovery too.
void AttackRecoverBTNode::OnEnd(bool /*success*/) {
    me_.UpdateFlip();
    me_.DisableDirectionLock();
    GetBlackboard().Set(AttackKeys::IsRunningAttack, false);
}

} // namespace Velmora::Game
