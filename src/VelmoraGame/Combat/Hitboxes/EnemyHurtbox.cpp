#include "VelmoraGame/Combat/Hitboxes/EnemyHurtbox.h"

#include "Engine/Content/Type.h"
#include "VelmoraGame/EnemyLogic/Enemy.h"

namespace Velmora::Game {

void EnemyHurtbox::OnAwake() {
    owner_ = GetComponentInParent<Enemy>();
}

void EnemyHurtbox::OnTriggered(const Ref<KiAttackHitbox>& target) {
    if (!target || !owner_ || target->HitDisabled() || target->AlreadyHit(owner_))
        return;
    // TODO(enemy): the enemy's current state judges the hit (Enemy::OnEnduranceHit); a report gets this hurtbox and
    // goes back to the volume.
}

} // namespace Velmora::Game

namespace Velmora {
using Game::EnemyHurtbox;

VELMORA_TYPE(EnemyHurtbox, MonoBehaviour) {}
} // namespace Velmora
