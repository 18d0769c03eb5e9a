#pragma once

#include "Engine/Content/Asset.h"

#include <vector>

namespace Velmora::Game {

class EnemyAttackGraph;
class EnemyChainBall;
class EnemyStanceAsset;
class KnockbackPreset;

/// What all enemies of one kind share: their stances in order, the farewell attack, the shove, their ranges and the
/// bonuses of a hit in the critical window.
class EnemyConfig : public Asset {
public:
    /// The first stance.
    const EnemyStanceAsset* stance = nullptr;
    /// The stances that follow it, in order.
    std::vector<const EnemyStanceAsset*> extraStances;
    /// Run once after the defeating counter, when set.
    const EnemyAttackGraph* farewellAttack = nullptr;
    /// Given to the player by a shove.
    const KnockbackPreset* shoveKnockback = nullptr;
    /// The player must be closer than this for a shove.
    float shoveTriggerRange = 0.5f;
    bool shoveCancelEnabled = true;
    /// The attack that carries a shove.
    const EnemyAttackGraph* shoveAttackGraph = nullptr;
    /// Seconds before a patrol sets off.
    float patrolDelay = 1;
    float kiCriticalDamageBonus = 5;
    /// The impact of a hit in the critical window.
    float kiCriticalStagger = 5;
    /// Seconds an ambushing enemy targets the player wherever it is.
    float ambushLockDuration = 5;
    /// Planned attacks are chosen only while the target is closer than this.
    float minPlanAttackRange = 8;
    /// Responses are tried only while the target is closer than this.
    float minResponseRange = 11;
    /// A hit whose damage is above this is strong.
    float strongHitThreshold = 3;
    /// The ball of chain-ball steps that name none.
    const EnemyChainBall* defaultBallTemplate = nullptr;

    /// `stance`, then `extraStances`.
    std::vector<const EnemyStanceAsset*> AllStances() const;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game
