/*
 * Describes the enemy configuration's fields to the engine's type system under string names, and
 * joins the first stance and the extra ones into one ordered list.
 */
#include "VelmoraGame/EnemyLogic/EnemyConfig.h"

#include "Engine/Content/Type.h"
#include "VelmoraGame/Combat/KnockbackPreset.h"
#include "VelmoraGame/EnemyLogic/Attacks/EnemyAttackGraph.h"
#include "VelmoraGame/EnemyLogic/Projectiles/EnemyChainBall.h"
#include "VelmoraGame/EnemyLogic/Stances/EnemyStanceAsset.h"

namespace Velmora::Game {

// The first stance goes in even when it is null, so an extra stance's index here is its index in
// `extraStances` plus one. With stance A and extras B and C the result is A, B, C, and C has index
// 2. Callers that sum or search the list have to skip null entries themselves. The vector is new
// on each call, but the assets it points to are not copied.
std::vector<const EnemyStanceAsset*> EnemyConfig::AllStances() const {
    std::vector<const EnemyStanceAsset*> all{stance};
    all.insert(all.end(), extraStances.begin(), extraStances.end());
    return all;
}

} // namespace Velmora::Game

namespace Velmora {
using Game::EnemyConfig;

VELMORA_TYPE(EnemyConfig, Asset) {
    type.Field("stance", &EnemyConfig::stance);
    type.Field("extraStances", &EnemyConfig::extraStances);
    type.Field("farewellAttack", &EnemyConfig::farewellAttack);
    type.Field("shoveKnockback", &EnemyConfig::shoveKnockback);
    type.Field("shoveTriggerRange", &EnemyConfig::shoveTriggerRange);
    type.Field("shoveCancelEnabled", &EnemyConfig::shoveCancelEnabled);
    type.Field("shoveAttackGraph", &EnemyConfig::shoveAttackGraph);
    type.Field("patrolDelay", &EnemyConfig::patrolDelay);
    type.Field("kiCriticalDamageBonus", &EnemyConfig::kiCriticalDamageBonus);
    type.Field("kiCriticalStagger", &EnemyConfig::kiCriticalStagger);
    type.Field("ambushLockDuration", &EnemyConfig::ambushLockDuration);
    type.Field("minPlanAttackRange", &EnemyConfig::minPlanAttackRange);
    type.Field("minResponseRange", &EnemyConfig::minResponseRange);
    type.Field("strongHitThreshold", &EnemyConfig::strongHitThreshold);
    type.Field("defaultBallTemplate", &EnemyConfig::defaultBallTemplate);
}
} // namespace Velmora
