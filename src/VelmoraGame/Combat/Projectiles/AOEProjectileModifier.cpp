/*
 * Ties an explosion and a landing marker to the events of the arc projectile on the same object.
 * Awake subscribes, Start places the marker, and both explosion paths meet in Explode, which
 * removes the marker before it makes the result. Start reads the projectile's target, so Shoot has
 * to run before it; until then the target is (0, 0).
 */
#include "VelmoraGame/Combat/Projectiles/AOEProjectileModifier.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Physics/Collider2D.h"
#include "VelmoraGame/Combat/Projectiles/CurveTrajectoryProjectile.h"

namespace Velmora::Game {

void AOEProjectileModifier::Awake() {
    projectile_ = GetComponent<CurveTrajectoryProjectile>();
    col_ = GetComponent<Collider2D>();
    if (!projectile_)
        return;
    projectile_->HitRangeEvent.Subscribe(this, &AOEProjectileModifier::ExplodeAtTarget);
    // A shot that stops without exploding, countered or cleaned up, takes its marker with it.
    projectile_->StoppedEvent.Subscribe(this, &AOEProjectileModifier::RemoveIndicator);
    // With its collider off the shot touches nothing on its way, so only reaching the range sets
    // off the explosion.
    if (canHitMidair)
        projectile_->HitEvent.Subscribe(this, &AOEProjectileModifier::ExplodeHere);
    else if (col_)
        col_->SetEnabled(false);
}

void AOEProjectileModifier::Start() {
    if (!targetIndicator || !projectile_)
        return;
    const Vec2 target = projectile_->Target();
    indicator_ = Instantiate(targetIndicator, {.position = Vec3(target, 0), .rotation = targetIndicator->Rotation()});
}

void AOEProjectileModifier::OnDestroy() {
    RemoveIndicator();
}

// Takes the computed landing point and not the object's position, which a frame's step or an
// allowed overshoot may have carried past it.
void AOEProjectileModifier::ExplodeAtTarget() {
    Explode(projectile_->Target());
}

void AOEProjectileModifier::ExplodeHere() {
    Explode(GetObject().Position2D());
}

void AOEProjectileModifier::Explode(Vec2 point) {
    RemoveIndicator();
    if (!aoeResult)
        return;
    const Ref<SceneObject> result =
        Instantiate(aoeResult, {.position = Vec3(point, GetObject().Position().z), .rotation = aoeResult->Rotation()});
    if (const Ref<ProjectileBase> shot = result->GetComponent<ProjectileBase>())
        shot->Shoot(projectile_->Target(), projectile_->Direction());
}

void AOEProjectileModifier::RemoveIndicator() {
    if (indicator_)
        indicator_->Destroy();
    // Clearing the reference lets the stop, the explosion and OnDestroy each call this in any
    // order; later calls find nothing to remove.
    indicator_ = {};
}

} // namespace Velmora::Game

namespace Velmora {

using Game::AOEProjectileModifier;

VELMORA_TYPE(AOEProjectileModifier, MonoBehaviour) {
    type.Field("canHitMidair", &AOEProjectileModifier::canHitMidair);
    type.Field("targetIndicator", &AOEProjectileModifier::targetIndicator);
    type.Field("aoeResult", &AOEProjectileModifier::aoeResult);
}

} // namespace Velmora
