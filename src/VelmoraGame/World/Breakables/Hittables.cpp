/*
 * Turns hits from attack objects into events on props. The OnTriggered methods filter by tags or
 * by the hitbox's state; a CustomHittable then runs its effects and raises OnHitEvent, while a
 * KiHittable raises one of two events. RocksBreakListener subscribes to the KiHittables below it
 * and merges their hits.
 */
#include "VelmoraGame/World/Breakables/Hittables.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Scenes.h"
#include "VelmoraGame/Combat/Hitboxes/KiAttackHitbox.h"
#include "VelmoraGame/Combat/Projectiles/ProjectileBase.h"
#include "VelmoraGame/EnemyLogic/EnemyBody.h"

namespace Velmora::Game {

namespace {

constexpr const char* TorsoPivot = "torso";

} // namespace

void ThrowBoulderHitterEffect::OnTriggered(CustomHitter& hitter) {
    const Ref<EnemyBody> enemy = hitter.GetComponentInParent<EnemyBody>();
    if (!enemy)
        throw MissingObjectError("{}: the boulder's hitter {} has no enemy above it", GetObject().Path(),
                                 hitter.GetObject().Path());
    const Ref<ProjectileBase> boulder = Instantiate(projectile, {.position = Position()});
    // With the torso at (2, 1) and the prop at (5, 1), `away` is (3, 0) and the first argument of
    // Shoot is (8, 1). It is not normalised here, so its length is the distance from the torso.
    const Vec2 away = Vec2(Position()) - Vec2(enemy->GetPivot(TorsoPivot)->Position());
    boulder->Shoot(Vec2(Position()) + away, away);
}

void CustomHittable::OnAwake() {
    effects_ = GetObject().GetComponents<CustomHitterEffect>();
}

void CustomHittable::OnTriggered(const Ref<CustomHitter>& hitter) {
    // Own tags of 3 and a hitter's 2 share a bit and pass; 3 and 4 do not. None on either side
    // never matches.
    if (!SharesTag(tags, hitter->tags))
        return;
    for (const Ref<CustomHitterEffect>& effect : effects_)
        if (effect)
            effect->OnTriggered(*hitter);
    OnHitEvent.Invoke();
}

void KiHittable::OnTriggered(const Ref<KiAttackHitbox>& hitbox) {
    if (hitbox->enemiesOnly || hitbox->HitDisabled())
        return;
    // An empty requirement accepts each volume that passed the check above.
    if (tagRequirement.empty() || hitbox->HasTag(tagRequirement))
        OnHitEvent.Invoke();
    else
        OnRequirementFailed.Invoke();
}

void RocksBreakListener::Awake() {
    rocks_ = GetObject().GetComponentsInChildren<KiHittable>(Inactive::Skip);
    // Only accepted hits count; a rock's OnRequirementFailed is not listened to.
    for (const Ref<KiHittable>& rock : rocks_)
        rock->OnHitEvent.Subscribe(this, &RocksBreakListener::OnRockHit);
}

void RocksBreakListener::OnRockHit() {
    if (triggered_ && !allowRepeat)
        return;
    // Set before the event, so that a hit caused by one of its handlers already counts as a
    // repeat.
    triggered_ = true;
    breakEvent.Invoke();
}

} // namespace Velmora::Game

namespace Velmora {

using Game::CustomHittable;
using Game::CustomHitter;
using Game::CustomHitterEffect;
using Game::KiHittable;
using Game::RocksBreakListener;
using Game::ThrowBoulderHitterEffect;

VELMORA_TYPE(CustomHitter, MonoBehaviour) {
    type.Field("tags", &CustomHitter::tags);
}

VELMORA_TYPE(CustomHitterEffect, MonoBehaviour) {}

VELMORA_TYPE(ThrowBoulderHitterEffect, CustomHitterEffect) {
    type.Field("projectile", &ThrowBoulderHitterEffect::projectile);
}

VELMORA_TYPE(CustomHittable, MonoBehaviour) {
    type.Field("tags", &CustomHittable::tags);
    type.Field("OnHitEvent", &CustomHittable::OnHitEvent);
}

VELMORA_TYPE(KiHittable, MonoBehaviour) {
    type.Field("tagRequirement", &KiHittable::tagRequirement);
    type.Field("OnHitEvent", &KiHittable::OnHitEvent);
    type.Field("OnRequirementFailed", &KiHittable::OnRequirementFailed);
}

VELMORA_TYPE(RocksBreakListener, MonoBehaviour) {
    type.Field("breakEvent", &RocksBreakListener::breakEvent);
    type.Field("allowRepeat", &RocksBreakListener::allowRepeat);
}

} // namespace Velmora
