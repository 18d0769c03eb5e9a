/*
 * Connects a chain ball's look to the ball found among the parents. The visual item checks the
 * ball's hitbox actions at Start and again on each change event, and acts only when the result
 * differs from the last; the spin trigger passes each spin event on. Without a ball above, both
 * stay idle.
 */
#include "VelmoraGame/EnemyLogic/Projectiles/ChainBallPresentation.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/SceneObject.h"
#include "VelmoraGame/EnemyLogic/Projectiles/EnemyChainBall.h"

namespace Velmora::Game {

void EnemyChainballVisualItem::Awake() {
    chainball_ = GetComponentInParent<EnemyChainBall>();
    if (chainball_)
        chainball_->hitboxParametersChanged.Subscribe(this, &EnemyChainballVisualItem::Evaluate);
}

// Without this first reading the item would stay unevaluated until the ball's next change event.
void EnemyChainballVisualItem::Start() {
    if (chainball_)
        Evaluate(chainball_->HitboxParameters());
}

void EnemyChainballVisualItem::Evaluate(int actions) {
    const bool up = check.Perform(actions);
    // An unset isUp_ equals neither true nor false, so the first evaluation goes through even when
    // the result is down.
    if (isUp_ == up)
        return;
    isUp_ = up;
    // Hiding does not drop the subscription made in Awake, so a later evaluation can show the item
    // again.
    if (toggleSelf)
        GetObject().SetActive(up);
    (up ? upEvent : downEvent).Invoke();
}

void ChainBallSpinTrigger::Awake() {
    owner_ = GetComponentInParent<EnemyChainBall>();
    if (owner_)
        owner_->spinEvent.Subscribe(this, &ChainBallSpinTrigger::OnSpin);
}

} // namespace Velmora::Game

namespace Velmora {
using Game::ChainBallSpinTrigger;
using Game::EnemyChainballVisualItem;
using Game::HitboxPropertyCheck;

VELMORA_TYPE(EnemyChainballVisualItem, MonoBehaviour) {
    type.Field("toggleSelf", &EnemyChainballVisualItem::toggleSelf);
    type.Field("upEvent", &EnemyChainballVisualItem::upEvent);
    type.Field("downEvent", &EnemyChainballVisualItem::downEvent);
    type.Field("check", &EnemyChainballVisualItem::check);
}

VELMORA_TYPE(ChainBallSpinTrigger, MonoBehaviour) {
    type.Field("trigger", &ChainBallSpinTrigger::trigger);
}
} // namespace Velmora
