#pragma once

#include "Basics/Watcher.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

namespace Velmora::Game {

class Enemy;
class EnemyBody;
class EnemyChainBall;

/// Tells content when the enemy takes its chain ball back into its hand and when it lets it go. It starts as "not
/// holding" without saying so, whatever the enemy holds at that moment.
class EnemyHoldsBallTrigger final : public MonoBehaviour {
public:
    Event<> HoldsBallEvent;
    Event<> DoesntHoldBallEvent;

private:
    VELMORA_DESCRIBED;

    void Start() override;
    void OnBallChanged(Ref<EnemyChainBall> ball);
    void OnHoldingChanged(bool holds);

    Ref<Enemy> enemy_;
    Ref<EnemyBody> body_;
    Basics::Watcher<bool> watcher_{false, {this, &EnemyHoldsBallTrigger::OnHoldingChanged}};
};

} // namespace Velmora::Game
