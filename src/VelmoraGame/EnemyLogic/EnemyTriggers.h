#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

namespace Velmora::Game {

class EnemyBody;

/// Relays three of the enemy's events to content: its defeat, any counter on it, and the start of a stun.
class EnemyTriggers final : public MonoBehaviour {
public:
    /// Found among the parents when not set.
    Ref<EnemyBody> enemy;
    Event<> OnDefeated;
    Event<> Countered;
    Event<> Stunned;

private:
    VELMORA_DESCRIBED;

    void OnEnable() override;
    void OnDisable() override;
    void RelayDefeated() { OnDefeated.Invoke(); }
    void RelayCountered() { Countered.Invoke(); }
    void RelayStunned() { Stunned.Invoke(); }
};

} // namespace Velmora::Game
