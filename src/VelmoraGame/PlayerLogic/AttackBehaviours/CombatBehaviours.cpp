/*
 * Supplies the combat side of attack behaviours: pulling, staggering and knocking back enemies,
 * blocking their attacks, and spawning or altering projectiles and objects. Hit hooks start from
 * the context's last hit and go from hurtbox to enemy, while the pull works later, at the shoot
 * keyframe, from the hit list gathered in the actions blackboard. That blackboard also carries the
 * shield's block flag and the hit table shared by projectiles. An enemy can be without its
 * implementation, so HasImpl is tested before Impl is used.
 */
#include "VelmoraGame/PlayerLogic/AttackBehaviours/CombatBehaviours.h"

#include "Common/IdTriggers/IdTriggerContext.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Scenes.h"
#include "RilletTools/Common/Wait.h"
#include "VelmoraGame/Combat/Hitboxes/CounterableHitbox.h"
#include "VelmoraGame/Combat/Hitboxes/EnemyHurtbox.h"
#include "VelmoraGame/Combat/Projectiles/ProjectileBase.h"
#include "VelmoraGame/EnemyLogic/Enemy.h"
#include "VelmoraGame/EnemyLogic/EnemyBody.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"
#include "VelmoraGame/PlayerLogic/PlayerActions/Core/PlayerActionsController.h"
#include "VelmoraGame/PlayerLogic/PlayerBody.h"
#include "VelmoraGame/PlayerLogic/PlayerController.h"
#include "VelmoraGame/PlayerLogic/States/KiAttackState.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace Velmora::Game {

namespace {

/// Shorter vectors have no direction.
constexpr float MinDirectionLength = 1e-5f;
// 180 divided by pi: atan2 gives about 1.5708 for straight up, which becomes 90 degrees.
constexpr float RadiansToDegrees = 57.29578f;
constexpr const char* CenterPivot = "center";
constexpr const char* ShieldContactsPivot = "shield-contacts";

// Scales a vector to length 1, so (3, 4) becomes (0.6, 0.8). A vector too short to have a
// direction gives zero instead of a division by almost nothing, so callers must accept a zero
// result.
Vec2 DirectionOf(Vec2 vector) {
    const float length = glm::length(vector);
    return length > MinDirectionLength ? vector / length : Vec2(0);
}

/// The enemy behind a hit hurtbox, when both still live.
Ref<Enemy> EnemyOf(const Ref<Component>& hurtbox) {
    // A missing hurtbox and a missing owner both end as an empty reference, so callers need a
    // single test.
    const Ref<EnemyHurtbox> box = hurtbox.As<EnemyHurtbox>();
    return box ? box->Owner() : Ref<Enemy>();
}

} // namespace

void PullHitEnemiesOnKeyframe::OnShootKeyframe(AttackBehaviourContext& context) {
    // Checked before the context, so an unsupported mode throws even when there is nothing to
    // pull.
    if (mode != PullMode::PullToPivot)
        throw ArgumentError("Pull mode {} is not supported", static_cast<int>(mode));
    if (!context.controller || !context.player)
        return;
    // The hit list keeps repeats. Without this filter, an enemy hit three times would be knocked
    // back three times by one keyframe.
    std::vector<Ref<Enemy>> enemies;
    for (const Ref<Component>& hurtbox : context.controller->BlackboardHits(varId))
        if (const Ref<Enemy> enemy = EnemyOf(hurtbox);
            enemy && enemy->HasImpl() && std::find(enemies.begin(), enemies.end(), enemy) == enemies.end())
            enemies.push_back(enemy);
    const Vec2 pivot = context.player->Body().GetPivot(targetPivot)->Position2D();
    for (const Ref<Enemy>& enemy : enemies) {
        EnemyImpl& impl = enemy->Impl();
        const Vec2 delta = pivot - impl.Body().Position2D();
        // Stops the enemy short of the pivot: from 3 units away with a stop distance of 0.5 it is
        // pulled 2.5. From 0.3 away the result would be -0.2, which is raised to 0.01. std::clamp
        // requires `pullMax` to be at least MinPull.
        const float distance = std::clamp(glm::length(delta) - stopDistance, MinPull, pullMax);
        // An empty optional means no speed override is requested.
        impl.TryKnockback(power, DirectionOf(delta), distance, stunDuration,
                          overrideSpeed ? std::optional<float>(speedOverrideValue) : std::nullopt);
    }
}

void ReplaceProjectileParameter::OnProjectileSpawned(AttackBehaviourContext& context) {
    const Ref<ProjectileBase>& projectile = context.projectile;
    // Here a missing condition counts as false, unlike in InvulnerableDuringAttack, where it
    // counts as true.
    if (!projectile || !HasCondition() || !ConditionUp(false))
        return;
    // Each successful replacement returns. A break means that the projectile lacks the needed
    // interface, and leads to the throw below.
    switch (parameter) {
    case ReplacedProjectileParameter::Range:
        if (auto* ranged = dynamic_cast<IRangeProjectile*>(projectile.Get())) {
            ranged->SetRange(floatValue);
            return;
        }
        break;
    case ReplacedProjectileParameter::Speed:
        if (auto* fast = dynamic_cast<ISpeedProjectile*>(projectile.Get())) {
            fast->SetSpeed(floatValue);
            return;
        }
        break;
    case ReplacedProjectileParameter::Scale: {
        SceneObject& object = projectile->GetObject();
        const Vec3 scale = object.LocalScale();
        // Makes the smallest component equal to `floatValue` and keeps the proportions: scale (2,
        // 1, 4) with value 3 becomes (6, 3, 12). The smallest component must not be zero, because
        // it is the divisor.
        object.SetLocalScale(scale * (floatValue / std::min({scale.x, scale.y, scale.z})));
        return;
    }
    }
    // Scale has returned by now, so range and speed are the two cases left to name.
    throw ContentError("{} has no {} to replace", projectile->GetObject().Name(),
                       parameter == ReplacedProjectileParameter::Range ? "range" : "speed");
}

void ShieldAttackBehaviour::OnAttackBegin(AttackBehaviourContext& context) {
    // Forgets the previous attack's last block. With infinite time elapsed, ExtendState stays
    // false until this attack blocks something.
    lastBlock_ = Common::Stopwatch::CreateWithInfiniteElapsed();
    // Cleared at the start so that a block from an earlier attack does not count for this one.
    if (context.controller)
        context.controller->blackboard()[counterVarId] = false;
}

void ShieldAttackBehaviour::OnHitBlocked(AttackBehaviourContext& context) {
    if (context.controller)
        context.controller->blackboard()[counterVarId] = true;
    if (disableCancel && context.attackState)
        context.attackState->SetCancelDisabled(true);
    // Each block starts the extension anew: with 0.2 seconds, blocks at 1.0 and 1.1 keep the
    // attack going until 1.3. This happens before the checks below, so it does not depend on
    // knowing the blocked volume.
    lastBlock_.Restart();
    const Ref<CounterableHitbox> blocked = context.blockedHitbox;
    if (!blocked || !context.player)
        return;
    PlayerBody& body = context.player->Body();
    const Vec3 center = body.GetPivot(CenterPivot)->Position();
    // From the player toward the attacker.
    const Vec2 toAttacker = -DirectionOf(Vec2(blocked->GetDirectionTo(center)));
    SceneObject& contacts = *body.GetPivot(ShieldContactsPivot);
    // The direction has length 1, so the contacts sit one unit from the center on the attacker's
    // side, at the center's depth. A zero direction leaves them on the center.
    contacts.SetPosition(Vec3(Vec2(center) + toAttacker, center.z));
    contacts.SetRotation(std::atan2(toAttacker.y, toAttacker.x) * RadiansToDegrees);
    // Fired after the contacts pivot has been moved and turned, so whatever the trigger starts
    // finds it in place.
    body.FireTrigger(blockedTriggerId);
    // A blocked projectile still gets the flag, the extension and the trigger, but nobody is
    // knocked back for it.
    if (blocked->IsProjectile() || !context.hitboxOwner)
        return;
    EnemyImpl* enemy = context.hitboxOwner->FindEnemy();
    if (!enemy)
        return;
    // The enemy may disappear during the delay, so the callback holds a reference to the facade
    // and tests it again, rather than keeping the EnemyImpl pointer. The other values are copied,
    // so the callback does not need this node or the context.
    const Ref<Enemy> facade(enemy->Facade());
    RilletTools::Wait::ForSecondsThenDo(
        knockbackDelay,
        {facade, [facade, toAttacker, power = knockbackPower, distance = knockbackDistance, stun = stunDuration] {
             // The vector from the player to the attacker is also the direction of the push, so
             // the enemy moves away from the player.
             if (facade && facade->HasImpl())
                 facade->Impl().TryKnockback(power, toAttacker, distance, stun);
         }});
}

void ShootProjectileAttackBehaviour::OnShootKeyframe(AttackBehaviourContext& context) {
    if (!context.attackState || !context.player || !shootingParameters.projectile)
        return;
    // Stays null when no table name is set. Otherwise the projectiles of this keyframe all receive
    // the same table.
    std::shared_ptr<EnemyHitsTable> sharedHits;
    if (!shootingParameters.sharedHitsTable.empty() && context.controller) {
        std::any& entry = context.controller->blackboard()[shootingParameters.sharedHitsTable];
        auto* existing = std::any_cast<std::shared_ptr<EnemyHitsTable>>(&entry);
        // Clearing in place keeps the same table object, so earlier holders of the pointer see it
        // emptied too. An entry that is empty, null or of another type gets a new table.
        if (existing && *existing)
            (*existing)->clear();
        else
            entry = std::make_shared<EnemyHitsTable>();
        // This form of any_cast throws on a wrong type, which the branches above have ruled out.
        sharedHits = std::any_cast<std::shared_ptr<EnemyHitsTable>>(entry);
    }
    const Vec3 pivot = context.player->Body().GetPivot(shootingParameters.pivot)->Position();
    for (const Vec2& direction :
         KiAttackState::ShotDirections(context.direction, shootingParameters.projectileCount, shootingParameters.arc)) {
        // Moves the start along the shot's own direction: an offset of 0.5 with direction (0, 1)
        // starts half a unit above the pivot.
        const Vec3 origin = pivot + Vec3(direction * shootingParameters.directionOffset, 0);
        context.attackState->Shoot(*shootingParameters.projectile, origin, direction, sharedHits);
    }
}

void SpawnObjectOnHit::OnAttackHit(AttackBehaviourContext& context) {
    const Ref<Enemy> enemy = EnemyOf(context.lastHit);
    if (!enemy || !templateObject)
        return;
    // Runs per hit, so an enemy hit twice by one attack receives two objects.
    Instantiate(templateObject, {.parent = Ref<SceneObject>(enemy->GetObject())});
}

void StaggerEnemyOnHit::OnAttackHit(AttackBehaviourContext& context) {
    if (const Ref<Enemy> enemy = EnemyOf(context.lastHit); enemy && enemy->HasImpl())
        enemy->Impl().TryStagger(power, duration);
}

} // namespace Velmora::Game

namespace Velmora {
using Game::AttackBehaviourNode;
using Game::ConditionalAttackBehaviour;
using Game::PullHitEnemiesOnKeyframe;
using Game::ReplaceProjectileParameter;
using Game::ShieldAttackBehaviour;
using Game::ShootProjectileAttackBehaviour;
using Game::SpawnObjectOnHit;
using Game::StaggerEnemyOnHit;

VELMORA_TYPE(PullHitEnemiesOnKeyframe, AttackBehaviourNode) {
    type.Field("mode", &PullHitEnemiesOnKeyframe::mode);
    type.Field("varId", &PullHitEnemiesOnKeyframe::varId);
    type.Field("power", &PullHitEnemiesOnKeyframe::power);
    type.Field("stunDuration", &PullHitEnemiesOnKeyframe::stunDuration);
    type.Field("stopDistance", &PullHitEnemiesOnKeyframe::stopDistance);
    type.Field("pullMax", &PullHitEnemiesOnKeyframe::pullMax);
    type.Field("overrideSpeed", &PullHitEnemiesOnKeyframe::overrideSpeed);
    type.Field("speedOverrideValue", &PullHitEnemiesOnKeyframe::speedOverrideValue);
    type.Field("targetPivot", &PullHitEnemiesOnKeyframe::targetPivot);
}

// `floatValue` is the new range, the new speed or the new smallest scale component, depending on
// `parameter`.
VELMORA_TYPE(ReplaceProjectileParameter, ConditionalAttackBehaviour) {
    type.Field("parameter", &ReplaceProjectileParameter::parameter);
    type.Field("floatValue", &ReplaceProjectileParameter::floatValue);
}

// The block stopwatch is left out of the description: it is run-time state that OnAttackBegin sets
// afresh.
VELMORA_TYPE(ShieldAttackBehaviour, AttackBehaviourNode) {
    type.Field("counterVarId", &ShieldAttackBehaviour::counterVarId);
    type.Field("blockedTriggerId", &ShieldAttackBehaviour::blockedTriggerId);
    type.Field("knockbackPower", &ShieldAttackBehaviour::knockbackPower);
    type.Field("knockbackDistance", &ShieldAttackBehaviour::knockbackDistance);
    type.Field("stunDuration", &ShieldAttackBehaviour::stunDuration);
    type.Field("knockbackDelay", &ShieldAttackBehaviour::knockbackDelay);
    type.Field("blockExtension", &ShieldAttackBehaviour::blockExtension);
    type.Field("disableCancel", &ShieldAttackBehaviour::disableCancel);
}

VELMORA_TYPE(ShootProjectileAttackBehaviour, AttackBehaviourNode) {
    type.Field("shootingParameters", &ShootProjectileAttackBehaviour::shootingParameters);
}

VELMORA_TYPE(SpawnObjectOnHit, AttackBehaviourNode) {
    type.Field("whereToSpawn", &SpawnObjectOnHit::whereToSpawn);
    // The described name differs from the member's because `template` is a reserved word in C++.
    type.Field("template", &SpawnObjectOnHit::templateObject);
}

VELMORA_TYPE(StaggerEnemyOnHit, AttackBehaviourNode) {
    type.Field("power", &StaggerEnemyOnHit::power);
    type.Field("duration", &StaggerEnemyOnHit::duration);
}

} // namespace Velmora
