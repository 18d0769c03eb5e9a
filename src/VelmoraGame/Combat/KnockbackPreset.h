#pragma once

#include "Engine/Content/Asset.h"

namespace Velmora::Game {

/// The times and distance of the knockback a hit or a shove gives the player; the player's action state directs it
/// away from the attacker.
class KnockbackPreset : public Asset {
public:
    /// Seconds the knockback movement lasts.
    float HitKnockbackTime = 1;
    /// Seconds the hit unit stays in its knockback state.
    float HitStunTime = 1.25f;
    float HitKnockbackDistance = 1;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game
