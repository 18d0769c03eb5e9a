/*
 * Runs a drifting, aiming and darting shot as a chain of delayed calls. Shoot starts the drift and
 * schedules both its end and StartPrep; StartPrep schedules FinishPrep, which throws the shot and
 * schedules OnRangeReached. Those last three return early on a stopped shot, since their waits can
 * outlast it. Between StartPrep and FinishPrep, `runningPrep_` lets Update feed the player's
 * position through `aim_` to the facing and the telegraph.
 */
#include "VelmoraGame/Combat/Projectiles/RedirectToTargetProjectile.h"

#include "Common/SceneStructure/MonoScene.h"
#include "Engine/Content/Type.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "RilletTools/Common/Wait.h"
#include "VelmoraGame/Combat/Hitboxes/CounterableHitbox.h"
#include "VelmoraGame/EnemyLogic/Projectiles/ProjectileIndicator.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"

namespace Velmora::Game {

namespace {

/// A preparing shot shows at this part of its alpha.
constexpr float DriftAlpha = 0.5f;
/// Closer than this to the locked point, the telegraph has no direction.
constexpr float NoDirection = 1e-5f;

} // namespace

void RedirectToTargetProjectile::OnAwake() {
    rb_ = GetComponent<Rigidbody2D>();
    ShowIndicator(false);
    if (sr) {
        // The full colour is kept before the fade so that FinishPrep can put it back; an alpha of
        // 0.8 drifts at 0.4.
        colorBase_ = sr->color;
        sr->color.a = colorBase_.a * DriftAlpha;
    }
    // The collider stays off through the drift and the aiming; FinishPrep turns it on just before
    // the dart.
    if (Collider())
        Collider()->SetEnabled(false);
}

void RedirectToTargetProjectile::Shoot(Vec2 /*targetPos*/, Vec2 dir) {
    player_ = Common::GetSceneComponent<PlayerCharacter>();
    // The preparation and the drift are timed separately from the shot and may overlap. With the
    // defaults the aim starts at 0.25 s and the dart at 0.75 s, while the drift would end at 16 /
    // 12 = 1.33 s. EndDrift then comes during the dart, which is why it looks at `thrown_`.
    RilletTools::Wait::ForSecondsThenDo(prepDelay, {this, &RedirectToTargetProjectile::StartPrep});
    Throw(dir, prepMovement);
    RilletTools::Wait::ForSecondsThenDo(prepMovement.Duration(), {this, &RedirectToTargetProjectile::EndDrift});
}

// The velocity takes just the way of `direction`, not its length, so callers may pass a plain
// difference of positions.
void RedirectToTargetProjectile::Throw(Vec2 direction, const MoveParams& movement) {
    if (faceDirection)
        Face(direction, spriteDirection);
    if (rb_)
        rb_->SetVelocity(Normalized(direction) * movement.speed);
}

void RedirectToTargetProjectile::EndDrift() {
    // Once it has darted off, the drift's end no longer holds it.
    if (!thrown_ && rb_)
        rb_->SetVelocity(Vec2(0));
}

void RedirectToTargetProjectile::StartPrep() {
    if (Stopped())
        return;
    // Start restarts the preparation clock and clears the lock, so it has to come before Update
    // begins to call Follow.
    aim_.Start(player_);
    runningPrep_ = true;
    // Without a hitbox the shot counts as not counterable, and the telegraph is red.
    const bool takesCounter = hitbox && hitbox->HasAction(CounterableHitbox::TakeCounter);
    // The line shows the range of the dart, not that of the drift.
    TelegraphAim::RunIndicator(indicator, throwMovement.range, prepDuration, prepLineWidth, takesCounter);
    TelegraphAim::PlayPrepParticles(prepParticles, prepDuration);
    RilletTools::Wait::ForSecondsThenDo(prepDuration, {this, &RedirectToTargetProjectile::FinishPrep});
}

void RedirectToTargetProjectile::Update() {
    if (!runningPrep_)
        return;
    // Follow comes first so that this frame turns toward the newest point. After the lock the
    // point stays put, but the shot may still drift, so the direction to it is worked out again
    // each frame.
    aim_.Follow(prepDuration, aimLockNormalizedTime);
    AimAtLockedPosition();
}

void RedirectToTargetProjectile::AimAtLockedPosition() {
    const Vec2 toTarget = aim_.LockedPosition() - GetObject().Position2D();
    // So short a vector has no usable direction, so a zero one is passed on instead of normalizing
    // it.
    const Vec2 direction = glm::length(toTarget) < NoDirection ? Vec2(0) : Normalized(toTarget);
    Face(direction, spriteDirection);
    if (indicator)
        indicator->SetDirection(direction);
}

void RedirectToTargetProjectile::FinishPrep() {
    if (Stopped())
        return;
    // Ends the aiming in Update, which would otherwise keep turning the shot in flight.
    runningPrep_ = false;
    ShowIndicator(false);
    if (Collider())
        Collider()->SetEnabled(true);
    if (sr)
        sr->color = colorBase_;
    // Listeners run with the collider on and the colour restored, but before the dart has its
    // velocity.
    redirectEvent.Invoke();
    thrown_ = true;
    // The way is taken from where the drift has brought the shot. The locked point sets the
    // direction and not the end: with a range of 16 and the point 4 units away, the shot flies 12
    // units past it.
    Throw(aim_.LockedPosition() - GetObject().Position2D(), throwMovement);
    RilletTools::Wait::ForSecondsThenDo(throwMovement.Duration(), {this, &RedirectToTargetProjectile::OnRangeReached});
}

void RedirectToTargetProjectile::OnRangeReached() {
    // A shot that was stopped earlier raises no HitRangeEvent.
    if (Stopped())
        return;
    Stop();
    HitRangeEvent.Invoke();
}

// Can come in any phase, so it clears the telegraph, the aiming and the velocity before the base
// class takes over.
void RedirectToTargetProjectile::Stop() {
    ShowIndicator(false);
    runningPrep_ = false;
    if (rb_)
        rb_->SetVelocity(Vec2(0));
    ProjectileBase::Stop();
}

void RedirectToTargetProjectile::ShowIndicator(bool shown) {
    if (indicator)
        indicator->GetObject().SetActive(shown);
}

} // namespace Velmora::Game

namespace Velmora {

using Game::ProjectileBase;
using Game::RedirectToTargetProjectile;

VELMORA_TYPE(RedirectToTargetProjectile::MoveParams) {
    type.Field("range", &RedirectToTargetProjectile::MoveParams::range);
    type.Field("speed", &RedirectToTargetProjectile::MoveParams::speed);
}

// `rb_`, `player_`, `aim_` and the phase flags are not described here; waking, Shoot and the
// phases set them.
VELMORA_TYPE(RedirectToTargetProjectile, ProjectileBase) {
    type.Field("hitbox", &RedirectToTargetProjectile::hitbox);
    type.Field("indicator", &RedirectToTargetProjectile::indicator);
    type.Field("prepParticles", &RedirectToTargetProjectile::prepParticles);
    type.Field("sr", &RedirectToTargetProjectile::sr);
    type.Field("prepMovement", &RedirectToTargetProjectile::prepMovement);
    type.Field("throwMovement", &RedirectToTargetProjectile::throwMovement);
    type.Field("prepDelay", &RedirectToTargetProjectile::prepDelay);
    type.Field("prepDuration", &RedirectToTargetProjectile::prepDuration);
    type.Field("prepLineWidth", &RedirectToTargetProjectile::prepLineWidth);
    type.Field("aimLockNormalizedTime", &RedirectToTargetProjectile::aimLockNormalizedTime);
    type.Field("redirectEvent", &RedirectToTargetProjectile::redirectEvent);
    type.Field("faceDirection", &RedirectToTargetProjectile::faceDirection);
    type.Field("spriteDirection", &RedirectToTargetProjectile::spriteDirection);
}

} // namespace Velmora
