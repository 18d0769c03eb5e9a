#pragma once

#include "Engine/Content/Described.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "RilletTools/Interactables/ITriggerProvider.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace Velmora {
class Rigidbody2D;
}

namespace Velmora::Common {
class IStat;
class StatsHolder;
} // namespace Velmora::Common

namespace Velmora::Game {

class Enemy;
class EnemyEnduranceHitEventContext;
class PlayerCharacter;

/// The enemies one attack has hit; several volumes of one attack may share one.
using EnemyHitsTable = std::unordered_set<Ref<Enemy>>;

/// The attack volume of the player: on the attack animations, on what attacks spawn and on projectiles that a counter
/// throws back. An enemy's hurtbox receives it; the enemy's state asks it for damage, impact, knockback and
/// direction while judging the hit, and the report comes back here and goes on to the player.
class KiAttackHitbox : public MonoBehaviour, public RilletTools::ITriggerProvider {
public:
    /// How the direction of a hit is found.
    enum class Mode { SlashArea = 0, Projectile = 1, Impact = 2 };

    float baseDamage = 2;
    /// Zero or negative pulls the enemy toward the player instead.
    float knockback = 1;
    /// Compared with the enemy's stagger armour.
    float impact = 1;
    /// It sits on an object that a player attack spawned, and keeps the damage factor of that moment.
    bool isSpawnedObject = false;
    /// Props that react to hits ignore it.
    bool enemiesOnly = false;
    /// The enemy's critical window gives it no bonus.
    bool disableCritical = false;
    /// The same enemy may be hit again before it is disabled.
    bool allowMultiHit = false;
    /// The hit belongs to a regular attack of the player.
    bool isFromKiAttack = true;
    Mode mode = Mode::SlashArea;
    /// The origin of Impact directions.
    Ref<SceneObject> pivotOverride;
    /// Every hit.
    Event<> OnHitEvent;
    /// The first hit since the last disable.
    Event<> OnFirstValidHitEvent;
    /// Tested by props and counters with HasTag.
    std::vector<std::string> effectTags;

    // Asked by the enemy's state while it judges a hit.
    float Damage() const { return CalculateDamage(0); }
    float CalculateDamage(float bonus) const;
    float Impact() const;
    /// Signed, for an enemy whose body stands at `enemyPosition`: a pull toward the player never passes the player.
    float GetKnockbackFor(Vec2 enemyPosition) const;
    Vec2 GetHitDirectionFor(Vec3 targetPos) const;

    bool AlreadyHit(const Ref<Enemy>& enemy) const;
    void OnHit(const std::shared_ptr<EnemyEnduranceHitEventContext>& hitContext);

    bool HasTag(const std::string& tag) const;
    Ref<PlayerCharacter> Player() const { return player_; }
    void SetPlayer(const Ref<PlayerCharacter>& player);
    void SetImpactModifier(const Common::IStat* modifier) { impactModifier_ = modifier; }
    void SetExtraDamageModifier(const Common::IStat* modifier) { extraMultiplier_ = modifier; }
    /// Shared by the volumes of one attack; none gives it back its own.
    void SetSharedHitsTable(std::shared_ptr<EnemyHitsTable> table) { sharedHitsTable_ = std::move(table); }
    const EnemyHitsTable& HitsTable() const { return sharedHitsTable_ ? *sharedHitsTable_ : myHits_; }
    bool HitDisabled() const { return hitDisabled_; }
    void SetHitDisabled(bool disabled) { hitDisabled_ = disabled; }
    bool DidValidHit() const { return didValidHit_; }
    bool IsFinisher() const { return isFinisher_; }
    std::optional<float> StoredDamageMod() const { return storedDamageMod_; }
    /// The override's position, else its own.
    Vec3 Pivot() const;

    Event<>& Trigger() override { return OnHitEvent; }

private:
    VELMORA_DESCRIBED;
    void Awake() override;
    void Start() override;
    void OnDisable() override;

    EnemyHitsTable& MutableHitsTable() { return sharedHitsTable_ ? *sharedHitsTable_ : myHits_; }
    void ReadPlayerStats();
    /// Whether the player's current attack is a finisher.
    void RefreshIsFinisher() const;
    /// The stats read at start, while the holder they live in lives.
    bool HasPlayerStats() const;

    Ref<PlayerCharacter> player_;
    Ref<Rigidbody2D> rb_;
    EnemyHitsTable myHits_;
    std::shared_ptr<EnemyHitsTable> sharedHitsTable_;
    Ref<Common::StatsHolder> statsOwner_;
    const Common::IStat* damageModifier_ = nullptr;
    const Common::IStat* finisherDamageModifier_ = nullptr;
    const Common::IStat* impactModifier_ = nullptr;
    const Common::IStat* extraMultiplier_ = nullptr;
    std::optional<float> storedDamageMod_;
    mutable bool isFinisher_ = false;
    bool didValidHit_ = false;
    bool hitDisabled_ = false;
};

VELMORA_ENUM(KiAttackHitbox::Mode, SlashArea, Projectile, Impact);

/// Binds the basic attack's impact and damage stats of the player to the volume beside it.
class BasicKiAttackModifiers final : public MonoBehaviour {
private:
    VELMORA_DESCRIBED;
    void Start() override;
};

} // namespace Velmora::Game
