#pragma once

#include "Engine/Core/Component.h"
#include "VelmoraGame/EnemyLogic/Attacks/AttackStepLibrary/HitboxPropertyCheck.h"

#include <optional>

namespace Velmora::Game {

class EnemyChainBall;

// The small hooks that dress a chain ball: each finds the ball above it when it wakes.

/// A piece of a chain ball's look that follows the actions of the ball's volume: it is up while `check` holds on
/// them, shown or hidden with it when `toggleSelf`, and raises `upEvent` or `downEvent` only when that changes.
class EnemyChainballVisualItem final : public MonoBehaviour {
public:
    bool toggleSelf = true;
    Event<> upEvent;
    Event<> downEvent;
    HitboxPropertyCheck check;

    /// Unset until the first evaluation.
    std::optional<bool> IsUp() const { return isUp_; }

private:
    VELMORA_DESCRIBED;
    void Awake() override;
    void Start() override;
    void Evaluate(int actions);

    Ref<EnemyChainBall> chainball_;
    std::optional<bool> isUp_;
};

/// Raises `trigger` whenever the chain ball above it starts a spin.
class ChainBallSpinTrigger final : public MonoBehaviour {
public:
    Event<> trigger;

private:
    VELMORA_DESCRIBED;
    void Awake() override;
    void OnSpin() { trigger.Invoke(); }

    Ref<EnemyChainBall> owner_;
};

} // namespace Velmora::Game
