#pragma once

#include "Engine/Core/Ref.h"

namespace Velmora::Game {

class EnemyHurtbox;
class KiAttackHitbox;

/// How an enemy took one endurance hit from the player's attack volume.
class EnemyEnduranceHitEventContext {
public:
    /// Landed inside the critical window.
    bool isCritical = false;
    /// This hit emptied the endurance meter.
    bool isStunHit = false;
    bool hasStaggered = false;
    /// Its damage, before any critical bonus, was above the enemy's threshold.
    bool isStrongHit = false;
    /// Filled in by the hurtbox that received the hit.
    Ref<EnemyHurtbox> hurtbox;
    Ref<KiAttackHitbox> hitter;
};

/// How an enemy took one completed counter.
class EnemyCounterHitEventContext {
public:
    bool isCritical = false;
    /// Taken while stunned.
    bool isFromStun = false;
    /// It defeated the enemy.
    bool isDefeat = false;
};

} // namespace Velmora::Game
