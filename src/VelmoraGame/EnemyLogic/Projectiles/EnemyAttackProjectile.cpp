/*
 * Passes counters, hits and direction queries from the combat code on to the projectile on the
 * same object. A counter runs in two stages: the projectile hears of the hit at once, and of the
 * finish when the returned context raises its event. The static queries also serve templates.
 */
#include "VelmoraGame/EnemyLogic/Projectiles/EnemyAttackProjectile.h"

#include "Engine/Content/Type.h"
#include "VelmoraGame/Combat/Hitboxes/CounterContext.h"
#include "VelmoraGame/Combat/Hitboxes/CounterableHitbox.h"
#include "VelmoraGame/Combat/Projectiles/ProjectileBase.h"

namespace Velmora::Game {

void EnemyAttackProjectile::Awake() {
    projectile_ = GetComponent<ProjectileBase>();
    hitbox_ = GetComponent<CounterableHitbox>();
}

float EnemyAttackProjectile::DisplayRange() const {
    return projectile_ ? projectile_->DisplayRange() : 0;
}

std::shared_ptr<CounterContext> EnemyAttackProjectile::OnCounterHitBy(ICountererUnit& /*target*/,
                                                                      bool isCriticalFrame) {
    // Set first, so AttacksDisabled already answers true while the projectile handles the counter;
    // nothing in this class clears it again.
    disabled_ = true;
    projectile_->OnCounterHit();
    std::shared_ptr<CounterContext> result = CounterContext::Common(isCriticalFrame);
    result->OnCounterFinished.Subscribe(this, [this] {
        // The finish comes later than the hit, and the projectile may be gone by then.
        if (projectile_)
            projectile_->OnCounterFinish();
    });
    return result;
}

void EnemyAttackProjectile::OnHit(ICountererUnit& /*target*/) {
    projectile_->OnHit();
}

Vec3 EnemyAttackProjectile::GetDirectionTo(Vec3 target) const {
    return projectile_->GetDirectionTo(target);
}

bool EnemyAttackProjectile::TakesCounter(const EnemyAttackProjectile& projectile) {
    // A template has not run Awake, so its hitbox_ is unset and the volume is searched for
    // instead, on inactive objects too.
    const Ref<CounterableHitbox> hitbox =
        projectile.GetObject().GetComponentInChildren<CounterableHitbox>(Inactive::Include);
    return hitbox && hitbox->HasAction(CounterableHitbox::TakeCounter);
}

float EnemyAttackProjectile::DisplayRangeOf(const EnemyAttackProjectile& projectile) {
    const Ref<ProjectileBase> base = projectile.GetObject().GetComponentInChildren<ProjectileBase>(Inactive::Include);
    // A template without a projectile component reports a range of 0.
    return base ? base->DisplayRange() : 0;
}

} // namespace Velmora::Game

namespace Velmora {
using Game::EnemyAttackProjectile;
VELMORA_TYPE(EnemyAttackProjectile, MonoBehaviour) {}
} // namespace Velmora
