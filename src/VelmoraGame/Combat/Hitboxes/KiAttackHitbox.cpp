/*
 * Works out the damage, impact, knockback and direction of a player's attack volume and remembers
 * whom it has hit. An enemy's hurtbox asks AlreadyHit first and calls OnHit once the enemy's state
 * has accepted the hit; OnHit then records the enemy, raises the events and tells the player. The
 * damage factors are read from stats reached through the player's body, so the player must be
 * known before they can apply.
 */
#include "VelmoraGame/Combat/Hitboxes/KiAttackHitbox.h"

#include "Common/Movement/HierarchyRotationPivot.h"
#include "Common/StatVariables/StatsHolder.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "VelmoraGame/Combat/Hitboxes/EnemyHurtbox.h"
#include "VelmoraGame/EnemyLogic/Enemy.h"
#include "VelmoraGame/EnemyLogic/EnemyEnduranceHitEventContext.h"
#include "VelmoraGame/PlayerLogic/PlayerBody.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"
#include "VelmoraGame/PlayerLogic/PlayerConfigs.h"
#include "VelmoraGame/PlayerLogic/PlayerIds.h"

#include <algorithm>

namespace Velmora::Game {

namespace {

/// Shorter directions count as none.
constexpr float MinDirectionLength = 1e-5f;

} // namespace

void KiAttackHitbox::Awake() {
    player_ = GetComponentInParent<PlayerCharacter>();
    rb_ = GetComponent<Rigidbody2D>();
    myHits_.clear();
}

void KiAttackHitbox::Start() {
    ReadPlayerStats();
    // A spawned object fixes its factor here, so stat changes after its start no longer alter its
    // damage. Modifiers of 1.5 and 2 store 3.
    if (isSpawnedObject && HasPlayerStats()) {
        storedDamageMod_ = damageModifier_->Value() * finisherDamageModifier_->Value();
        RefreshIsFinisher();
    }
}

void KiAttackHitbox::OnDisable() {
    myHits_.clear();
    didValidHit_ = false;
}

void KiAttackHitbox::SetPlayer(const Ref<PlayerCharacter>& player) {
    player_ = player;
    // After waking, the stats must be read again at once, because the pointers still lead to the
    // former player's stats.
    if (HasWoken())
        ReadPlayerStats();
}

void KiAttackHitbox::ReadPlayerStats() {
    // Cleared first, so that an early return leaves no pointer from an earlier lookup.
    statsOwner_ = {};
    damageModifier_ = finisherDamageModifier_ = nullptr;
    if (!player_ || !player_->Body() || !player_->Body()->stats)
        return;
    statsOwner_ = player_->Body()->stats;
    damageModifier_ = &statsOwner_->GetStat(PlayerStatIds::KiAttackDamageModifier);
    finisherDamageModifier_ = &statsOwner_->GetStat(PlayerStatIds::KiAttackFinisherDamageModifier);
}

// The two stat pointers were taken from statsOwner_, so they may be read only while that handle
// still holds its component.
bool KiAttackHitbox::HasPlayerStats() const {
    return statsOwner_ && damageModifier_ && finisherDamageModifier_;
}

void KiAttackHitbox::RefreshIsFinisher() const {
    const KiAttack* attack = player_ && player_->HasImpl() ? player_->Impl().CurrentAttack() : nullptr;
    isFinisher_ = attack && attack->isFinisher;
}

float KiAttackHitbox::CalculateDamage(float bonus) const {
    float factor = 1;
    if (player_ && HasPlayerStats()) {
        factor = damageModifier_->Value();
        RefreshIsFinisher();
        if (isFinisher_)
            factor *= finisherDamageModifier_->Value();
        if (extraMultiplier_)
            factor *= extraMultiplier_->Value();
    }
    // The bonus is added before the factor is applied, and a stored factor replaces the live one
    // entirely. With base 10, bonus 2 and live modifiers 1.5 and 2 on a finisher without an extra
    // multiplier, the result is 12 * 3 = 36. Without a player or stats, the live factor is 1.
    return (baseDamage + bonus) * storedDamageMod_.value_or(factor);
}

float KiAttackHitbox::Impact() const {
    return impactModifier_ ? impactModifier_->ApplyAsModifiers(impact) : impact;
}

// A positive knockback is returned as it is. A negative one is a pull, capped at the enemy's
// distance so that it does not carry the enemy past the origin: with -5, an enemy 3 units away
// gets -3 and one 8 units away gets -5.
float KiAttackHitbox::GetKnockbackFor(Vec2 enemyPosition) const {
    if (knockback > 0)
        return knockback;
    Vec2 origin = Position2D();
    if (player_ && player_->Body() && player_->Body()->baseRotationPivot)
        origin = player_->Body()->baseRotationPivot->Position2D();
    return -std::min(glm::distance(origin, enemyPosition), -knockback);
}

Vec2 KiAttackHitbox::GetHitDirectionFor(Vec3 targetPos) const {
    switch (mode) {
    case Mode::SlashArea:
        return player_ ? player_->DashDirection() : Vec2(0);
    case Mode::Projectile: {
        const Vec2 velocity = rb_ ? rb_->Velocity() : Vec2(0);
        // Normalising a vector of almost no length would divide by nearly zero, so a projectile at
        // rest gives no direction.
        return glm::length(velocity) > MinDirectionLength ? glm::normalize(velocity) : Vec2(0);
    }
    case Mode::Impact: {
        const Vec3 offset = targetPos - Pivot();
        const float length = glm::length(offset);
        return length > MinDirectionLength ? Vec2(offset) / length : Vec2(0);
    }
    }
    // Reached only when mode holds a value outside the cases above.
    throw NotImplementedError("No hit direction for the mode {}", static_cast<int>(mode));
}

// With allowMultiHit the table is still filled by OnHit but has no say here.
bool KiAttackHitbox::AlreadyHit(const Ref<Enemy>& enemy) const {
    return !allowMultiHit && HitsTable().contains(enemy);
}

bool KiAttackHitbox::HasTag(const std::string& tag) const {
    return std::find(effectTags.begin(), effectTags.end(), tag) != effectTags.end();
}

Vec3 KiAttackHitbox::Pivot() const {
    return pivotOverride ? pivotOverride->Position() : Position();
}

void KiAttackHitbox::OnHit(const std::shared_ptr<EnemyEnduranceHitEventContext>& hitContext) {
    // The enemy is recorded before the events and the player's reaction, so a touch raised from
    // inside them already finds it in the table.
    if (hitContext->hurtbox)
        if (const Ref<Enemy> enemy = hitContext->hurtbox->Owner())
            MutableHitsTable().insert(enemy);
    OnHitEvent.Invoke();
    // Only OnDisable clears this flag, so the first-hit event comes once per enable, however many
    // enemies are hit.
    if (!didValidHit_) {
        didValidHit_ = true;
        OnFirstValidHitEvent.Invoke();
    }
    if (player_)
        player_->OnEnduranceHit(hitContext);
}

// Hands the volume on this object two stats from a holder found through the parents. Their
// addresses are passed, not their values, so Impact and CalculateDamage can read the stats as they
// stand at each hit.
void BasicKiAttackModifiers::Start() {
    const Ref<KiAttackHitbox> hitbox = GetComponent<KiAttackHitbox>();
    const Ref<Common::StatsHolder> stats = GetComponentInParent<Common::StatsHolder>();
    if (!hitbox || !stats)
        return;
    hitbox->SetImpactModifier(&stats->GetStat(PlayerStatIds::BasicAttackImpactModifier));
    hitbox->SetExtraDamageModifier(&stats->GetStat(PlayerStatIds::BasicAttackDamageMultiplier));
}

} // namespace Velmora::Game

namespace Velmora {
using Game::BasicKiAttackModifiers;
using Game::KiAttackHitbox;

VELMORA_TYPE(KiAttackHitbox, MonoBehaviour) {
    type.Field("baseDamage", &KiAttackHitbox::baseDamage);
    type.Field("knockback", &KiAttackHitbox::knockback);
    type.Field("impact", &KiAttackHitbox::impact);
    type.Field("isSpawnedObject", &KiAttackHitbox::isSpawnedObject);
    type.Field("enemiesOnly", &KiAttackHitbox::enemiesOnly);
    type.Field("disableCritical", &KiAttackHitbox::disableCritical);
    type.Field("allowMultiHit", &KiAttackHitbox::allowMultiHit);
    type.Field("isFromKiAttack", &KiAttackHitbox::isFromKiAttack);
    type.Field("mode", &KiAttackHitbox::mode);
    type.Field("pivotOverride", &KiAttackHitbox::pivotOverride);
    type.Field("OnHitEvent", &KiAttackHitbox::OnHitEvent);
    type.Field("OnFirstValidHitEvent", &KiAttackHitbox::OnFirstValidHitEvent);
    type.Field("effectTags", &KiAttackHitbox::effectTags);
}

VELMORA_TYPE(BasicKiAttackModifiers, MonoBehaviour) {}
} // namespace Velmora
