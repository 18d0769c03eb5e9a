/*
 * Subscribes a relay to each of three callbacks on the enemy's body while the component is
 * enabled, and each relay raises the matching content event. A body found among the parents is
 * kept in the field, so OnDisable unsubscribes from the same one.
 */
#include "VelmoraGame/EnemyLogic/EnemyTriggers.h"

#include "Engine/Content/Type.h"
#include "VelmoraGame/EnemyLogic/EnemyBody.h"

namespace Velmora::Game {

void EnemyTriggers::OnEnable() {
    if (!enemy)
        enemy = GetComponentInParent<EnemyBody>();
    // Without a body nothing is subscribed, and the next enabling searches again.
    if (!enemy)
        return;
    EnemyBody::Callbacks& callbacks = enemy->callbacks;
    callbacks.defeated.Subscribe(this, &EnemyTriggers::RelayDefeated);
    callbacks.anyCounter.Subscribe(this, &EnemyTriggers::RelayCountered);
    callbacks.stunOn.Subscribe(this, &EnemyTriggers::RelayStunned);
}

// Must mirror OnEnable pair by pair, or a relay could go on raising its event while disabled.
void EnemyTriggers::OnDisable() {
    if (!enemy)
        return;
    EnemyBody::Callbacks& callbacks = enemy->callbacks;
    callbacks.defeated.Unsubscribe(this, &EnemyTriggers::RelayDefeated);
    callbacks.anyCounter.Unsubscribe(this, &EnemyTriggers::RelayCountered);
    callbacks.stunOn.Unsubscribe(this, &EnemyTriggers::RelayStunned);
}

} // namespace Velmora::Game

namespace Velmora {
using Game::EnemyTriggers;

VELMORA_TYPE(EnemyTriggers, MonoBehaviour) {
    type.Field("enemy", &EnemyTriggers::enemy);
    type.Field("OnDefeated", &EnemyTriggers::OnDefeated);
    type.Field("Countered", &EnemyTriggers::Countered);
    type.Field("Stunned", &EnemyTriggers::Stunned);
}
} // namespace Velmora
