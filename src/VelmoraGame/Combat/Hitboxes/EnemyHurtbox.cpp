#include "VelmoraGame/Combat/Hitboxes/EnemyHurtbox.h"

#include "Engine/Content/Type.h"
#include "VelmoraGame/EnemyLogic/Enemy.h"
#include "VelmoraGame/EnemyLogic/EnemyEnduranceHitEventContext.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"

namespace Velmora::Game {

void EnemyHurtbox::OnAwake() {
    owner_ = GetComponentInParent<Enemy>();
}

void EnemyHurtbox::OnTriggered(const Ref<KiAttackHitbox>& target) {
    if (!target || !owner_ || target->HitDisabled() || target->AlreadyHit(owner_))
        return;
    if (!owner_->HasImpl())
        return;
    // The enemy's current state judges the hit; none means it did not count, and the volume may try again.
    const std::shared_ptr<EnemyEnduranceHitEventContext> report = owner_->Impl().OnEnduranceHit(target);
    if (!report)
        return;
    report->hurtbox = Ref<EnemyHurtbox>(this);
    target->OnHit(report);
}

} // namespace Velmora::Game

namespace Velmora {
using Game::EnemyHurtbox;

VELMORA_TYPE(EnemyHurtbox, MonoBehaviour) {}
} // namespace Velmora
