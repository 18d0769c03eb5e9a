/*
 * Turns the enemy's ball changes into two content events. Each change passes through the watcher,
 * which calls OnHoldingChanged, and that picks the event to raise.
 */
#include "VelmoraGame/EnemyLogic/Audio/EnemyHoldsBallTrigger.h"

#include "Engine/Content/Type.h"
#include "VelmoraGame/EnemyLogic/Enemy.h"
#include "VelmoraGame/EnemyLogic/EnemyBody.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"

namespace Velmora::Game {

void EnemyHoldsBallTrigger::Start() {
    enemy_ = GetComponentInParent<Enemy>();
    body_ = enemy_ ? enemy_->GetComponent<EnemyBody>() : Ref<EnemyBody>();
    // Impl() throws before the enemy has woken, hence the check. An enemy without logic at this
    // point is never subscribed to later.
    if (enemy_ && enemy_->HasImpl())
        enemy_->Impl().BallChanged.Subscribe(this, &EnemyHoldsBallTrigger::OnBallChanged);
}

void EnemyHoldsBallTrigger::OnBallChanged(Ref<EnemyChainBall> ball) {
    // An empty reference means that no ball is out, so the enemy holds it.
    watcher_ = !ball;
}

void EnemyHoldsBallTrigger::OnHoldingChanged(bool holds) {
    (holds ? HoldsBallEvent : DoesntHoldBallEvent).Invoke();
}

} // namespace Velmora::Game

namespace Velmora {
using Game::EnemyHoldsBallTrigger;

VELMORA_TYPE(EnemyHoldsBallTrigger, MonoBehaviour) {
    type.Field("HoldsBallEvent", &EnemyHoldsBallTrigger::HoldsBallEvent);
    type.Field("DoesntHoldBallEvent", &EnemyHoldsBallTrigger::DoesntHoldBallEvent);
}
} // namespace Velmora
