/*
 * Runs one attack from setup to the return to a resting state. Two clocks drive it: the frame tick
 * handles the behaviours, the keyframe and the end, while the physics tick moves the body and
 * counts its own steps. The behaviour nodes are called through one shared context, which the hit,
 * block and projectile handlers fill before they call the hooks. Stop ends only the movement; the
 * state lives on until CheckEnd resets it or another state takes over.
 */
#include "VelmoraGame/PlayerLogic/States/KiAttackState.h"

#include "Common/Geometry/AnimationCurveExtensions.h"
#include "Common/IdTriggers/IdTriggerContext.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "VelmoraGame/Combat/Hitboxes/EnemyHurtbox.h"
#include "VelmoraGame/Combat/Projectiles/ProjectileBase.h"
#include "VelmoraGame/EnemyLogic/EnemyEnduranceHitEventContext.h"
#include "VelmoraGame/PlayerLogic/BufferedInputRunner.h"
#include "VelmoraGame/PlayerLogic/PlayerBody.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"
#include "VelmoraGame/PlayerLogic/PlayerController.h"
#include "VelmoraGame/PlayerLogic/PlayerIds.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Game {

namespace {
constexpr const char* IdleAnimation = "idle";
} // namespace

KiAttackState::KiAttackState(Vec2 direction, KiAttack attack, std::vector<AttackBehaviourNode*> behaviours,
                             std::optional<ShootingAttackConfigs> shootingParameters)
    : direction_(direction), attack_(std::move(attack)), shootingParameters_(std::move(shootingParameters)),
      behaviours_(std::move(behaviours)) {}

AttackBehaviourContext KiAttackState::BuildContext() {
    return {this, &Player(), direction_, Player().ActionsController()};
}

template <class Hook>
void KiAttackState::CallBehaviours(Hook hook) {
    for (AttackBehaviourNode* behaviour : behaviours_)
        (behaviour->*hook)(behavioursContext_);
}

bool KiAttackState::IsBlockActive() const {
    return std::ranges::any_of(behaviours_, [](const AttackBehaviourNode* node) { return node->IsBlocking(); });
}

// Opens in the last recoverCancelTime seconds of the attack. With a dash of 0.2 s, a recovery of
// 0.3 s and a cancel time of 0.1 s, it turns true just after 0.4 s on the dash clock.
bool KiAttackState::CanCancel() const {
    return !cancelDisabled_ && dashDuration_ + attack_.recoverTime - DashTime() < attack_.recoverCancelTime;
}

void KiAttackState::Begin() {
    behavioursContext_ = BuildContext();
    // The setup hooks run before the delay, distance, speed and curve are read below, so what a
    // behaviour changes through Attack() here still counts for this dash.
    CallBehaviours(&AttackBehaviourNode::OnAttackSetup);
    // Only attacks that require a direction fall back to the look vector; the others keep a zero
    // direction and stay in place.
    if (glm::dot(direction_, direction_) < NoDirectionSquared && attack_.requireDirection)
        direction_ = Normalized(Body().LookVector());
    dashTimer_ = Common::Stopwatch::CreateWithCountdown(attack_.dashDelay);
    stepClock_ = 0;
    // A negative distance is a backward dash: -3 at speed 15 lasts 0.2 s, and SpeedFactor supplies
    // the sign.
    dashDuration_ = std::abs(attack_.dashDistance) / attack_.dashVel;
    if (Body().rb)
        Body().rb->SetVelocity(Vec2(0));
    // The curve describes distance over time, so its derivative gives the speed. For a curve
    // rising from 0 to 1 that factor averages about 1, which keeps the total distance.
    if (attack_.useDashCurve)
        speedCurve_ =
            Common::AnimationCurveExtensions::Derivative(attack_.dashCurve, DashCurveResolution, DashCurveSmoothing);
    FireTrigger(attack_.startId);
    if (Body().animator)
        Body().animator->Play(attack_.animation, 0, 0.0f);
    Player().SetTorsoDirection(direction_);
    // The look vector may have replaced the direction since the first build, so the begin hooks
    // get a context built from the one the dash uses.
    behavioursContext_ = BuildContext();
    CallBehaviours(&AttackBehaviourNode::OnAttackBegin);
    if (attack_.isFinisher)
        FireTrigger(PlayerTriggerIds::KiFinisherStart);
}

float KiAttackState::SpeedFactor(float t) const {
    const float curve = attack_.useDashCurve ? speedCurve_.Evaluate(t) : 1.0f;
    return attack_.dashDistance >= 0 ? curve : -curve;
}

// The velocity of one step is the dash speed times the share of the step that lies inside the dash, so the dash
// starts and ends on its own time between steps.
void KiAttackState::FixedTick() {
    const float step = Time::Delta();
    const float from = stepClock_ - attack_.dashDelay;
    stepClock_ += step;
    if (stopped_ || !Body().rb || step <= 0)
        return;
    // The negated comparison is also true for a NaN duration, as zero distance over zero speed
    // gives, so such a dash stops at once.
    if (!(from < dashDuration_)) {
        Stop();
        return;
    }
    const float to = from + step;
    // Seconds of this step that lie inside the dash. With a delay of 0.05 s and steps of 0.02 s,
    // the third step runs from -0.01 to 0.01, so 0.01 s counts and the body moves at half speed.
    const float inside = std::min(to, dashDuration_) - std::max(from, 0.0f);
    if (inside <= 0) {
        Body().rb->SetVelocity(Vec2(0));
        return;
    }
    // The curve is sampled at the middle of the covered part, as a share of the dash: from 0.04 to
    // 0.06 s of a 0.2 s dash gives 0.25.
    const float middle = (std::max(from, 0.0f) + std::min(to, dashDuration_)) / 2 / dashDuration_;
    Body().rb->SetVelocity(direction_ * attack_.dashVel * SpeedFactor(middle) * (inside / step));
}

void KiAttackState::Tick() {
    CallBehaviours(&AttackBehaviourNode::OnUpdate);
    LearnAnimationLength();
    // An update hook may already have left the state, and ending it a second time would replace
    // the state that followed.
    if (!IsActive())
        return;
    // The end is checked before the keyframe, so a frame that passes both times ends the attack
    // without firing the keyframe.
    CheckEnd();
    if (IsActive())
        CheckKeyframe();
}

// The animator takes the request at its next run, after this frame's updates; until the layer reports the attack's
// state, its clip length is unknown and the animation limits nothing.
void KiAttackState::LearnAnimationLength() {
    if (animationLength_ != UnknownAnimationLength || !Body().animator)
        return;
    const AnimatorStateInfo info = Body().animator->CurrentState(0);
    if (info.name == attack_.animation)
        animationLength_ = info.length;
}

void KiAttackState::CheckEnd() {
    if (DashTime() <= dashDuration_ + attack_.recoverTime)
        return;
    if (attack_.waitForAnimation && TimeInState() <= animationLength_)
        return;
    // Asked again on each frame once the times are over, so a single behaviour can hold the attack
    // open for as long as it answers true.
    if (std::ranges::any_of(behaviours_, [](const AttackBehaviourNode* node) { return node->ExtendState(); }))
        return;
    ResetState();
}

void KiAttackState::CheckKeyframe() {
    // The keyframe time counts from the end of the dash delay and fires at most once per attack.
    if (firedKeyframe_ || DashTime() <= attack_.keyframeTime)
        return;
    FireTrigger(attack_.keyframeId);
    firedKeyframe_ = true;
    if (BufferedInputRunner* runner = Body().inputRunner.Get())
        runner->OnActionKeyframe();
    CallBehaviours(&AttackBehaviourNode::OnActionKeyframe);
}

void KiAttackState::OnAttackVolumeHit(Ref<Component> hurtbox, Ref<KiAttackHitbox> hitter) {
    FireTrigger(attack_.hitId);
    // Stopping comes before the hit hooks, so they find the body at rest and may give it a new
    // velocity that the dash no longer overwrites.
    if (attack_.stopOnHit)
        Stop();
    behavioursContext_.lastHit = hurtbox;
    behavioursContext_.lastHitHitbox = hitter;
    CallBehaviours(&AttackBehaviourNode::OnAttackHit);
}

void KiAttackState::OnEnduranceHit(const std::shared_ptr<EnemyEnduranceHitEventContext>& context) {
    const Ref<KiAttackHitbox> hitter = context->hitter;
    if (hitter && hitter->isFromKiAttack)
        OnAttackVolumeHit(context->hurtbox, hitter);
    // The base handling runs for every hit, so a critical one fires its trigger even when the
    // volume was not the attack's own.
    PlayerActionStateBase::OnEnduranceHit(context);
}

void KiAttackState::OnBlocked(CounterableHitbox& hitbox, ICounterableUnit& unit) {
    behavioursContext_.blockedHitbox = Ref<CounterableHitbox>(hitbox);
    behavioursContext_.hitboxOwner = Ref<ICounterableUnit>(unit);
    CallBehaviours(&AttackBehaviourNode::OnHitBlocked);
}

void KiAttackState::OnProjectileSpawned(const Ref<ProjectileBase>& projectile) {
    behavioursContext_.projectile = projectile;
    CallBehaviours(&AttackBehaviourNode::OnProjectileSpawned);
    // The projectile is in the context only while its hooks run; later hooks do not see an old
    // shot.
    behavioursContext_.projectile = {};
}

Ref<ProjectileBase> KiAttackState::Shoot(const ProjectileBase& projectile, Vec3 origin, Vec2 direction,
                                         std::shared_ptr<EnemyHitsTable> sharedHits) {
    const Ref<ProjectileBase> shot = Instantiate(&projectile, {.position = origin, .rotation = 0.0f});
    // The hooks run before the shot is launched, and also when nothing was spawned, so a hook must
    // be ready for an empty projectile.
    OnProjectileSpawned(shot);
    if (!shot)
        return shot;
    shot->Shoot(Body().Position2D() + direction, direction);
    if (const Ref<KiAttackHitbox> volume = shot->GetComponentInChildren<KiAttackHitbox>(Inactive::Include)) {
        volume->SetPlayer(Ref<PlayerCharacter>(Player().Player()));
        if (sharedHits)
            volume->SetSharedHitsTable(std::move(sharedHits));
    }
    return shot;
}

std::vector<Vec2> KiAttackState::ShotDirections(Vec2 direction, int count, float arc) {
    if (count <= 0)
        return {};
    // One shot goes straight ahead; the spacing below divides by count - 1, which would be zero.
    if (count == 1)
        return {direction};
    std::vector<Vec2> directions;
    directions.reserve(static_cast<std::size_t>(count));
    const Vec2 first = Rotated(direction, -arc / 2);
    // Both edges of the arc get a shot: three shots over 30 degrees leave at -15, 0 and 15. Over
    // 360 degrees the first and last coincide.
    for (int shot = 0; shot < count; ++shot)
        directions.push_back(Rotated(first, arc / static_cast<float>(count - 1) * static_cast<float>(shot)));
    return directions;
}

void KiAttackState::OnShootKeyframe() {
    // These hooks come first, so they can still change the shooting parameters for this volley.
    CallBehaviours(&AttackBehaviourNode::OnShootKeyframe);
    if (!shootingParameters_ || !shootingParameters_->projectile)
        return;
    // The loop works on a copy because each shot runs projectile hooks, which can reach the
    // parameters through ShootingParameters().
    const ShootingAttackConfigs shooting = *shootingParameters_;
    const Vec3 origin = Body().GetPivot(shooting.pivot)->Position();
    for (const Vec2& shot : ShotDirections(direction_, shooting.projectileCount, shooting.arc))
        Shoot(*shooting.projectile, origin, shot);
}

void KiAttackState::Redirect(Vec2 direction) {
    direction_ = Normalized(direction);
    Body().SetLookVector(direction_);
    Player().SetTorsoDirection(direction_);
}

void KiAttackState::End() {
    if (Body().animator)
        Body().animator->Play(IdleAnimation);
    FireTrigger(PlayerTriggerIds::KiAttackEnd);
    // The end hooks run before the final stop, so Stopped() still tells them whether the dash was
    // cut off by leaving the state.
    CallBehaviours(&AttackBehaviourNode::OnAttackEnd);
    if (!stopped_)
        Stop();
}

// Once the flag is set, FixedTick leaves the velocity alone, so whatever is set afterwards stays
// in force.
void KiAttackState::Stop() {
    stopped_ = true;
    if (Body().rb)
        Body().rb->SetVelocity(Vec2(0));
}

void KiAttackState::FireTrigger(const std::string& id) {
    if (!id.empty() && Body().idTrigger)
        Body().idTrigger->FireTrigger(id);
}

} // namespace Velmora::Game
