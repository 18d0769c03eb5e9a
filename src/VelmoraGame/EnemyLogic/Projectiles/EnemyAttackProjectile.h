#pragma once

#include "Engine/Core/Component.h"
#include "VelmoraGame/Combat/Hitboxes/CombatRoles.h"

namespace Velmora::Game {

class CounterableHitbox;
class ProjectileBase;

/// Makes an enemy's projectile a unit that the player can counter or be hit by: it speaks for the projectile and the
/// attack volume on its object.
class EnemyAttackProjectile final : public MonoBehaviour, public ICounterableUnit {
public:
    const Ref<ProjectileBase>& Projectile() const { return projectile_; }
    const Ref<CounterableHitbox>& Hitbox() const { return hitbox_; }
    /// The range a telegraph draws for the projectile.
    float DisplayRange() const;

    bool IsProjectile() const override { return true; }
    SceneObject& Transform() const override { return GetObject(); }
    bool AttacksDisabled() const override { return disabled_; }
    std::shared_ptr<CounterContext> OnCounterHitBy(ICountererUnit& target, bool isCriticalFrame) override;
    void OnHit(ICountererUnit& target) override;
    Vec3 GetDirectionTo(Vec3 target) const override;
    EnemyImpl* FindEnemy() const override { return nullptr; }

    /// Of a projectile template or a live one: its counterable attack volume, in its children, takes counters.
    static bool TakesCounter(const EnemyAttackProjectile& projectile);
    /// Of a projectile template or a live one: the display range of its projectile, in its children.
    static float DisplayRangeOf(const EnemyAttackProjectile& projectile);

private:
    VELMORA_DESCRIBED;
    void Awake() override;

    Ref<ProjectileBase> projectile_;
    Ref<CounterableHitbox> hitbox_;
    bool disabled_ = false;
};

} // namespace Velmora::Game
