/*
 * Locates an enemy's last valid target; the distance builds on the position, so one check for a
 * missing target serves both.
 */
#include "VelmoraGame/EnemyLogic/AIRules/EnemyAIQueries.h"

#include "Engine/Core/SceneObject.h"
#include "VelmoraGame/Combat/Hitboxes/CombatRoles.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"

namespace Velmora::Game::EnemyAIQueries {

std::optional<Vec3> LastValidTargetPosition(const EnemyImpl& enemy) {
    const Ref<ICountererUnit>& target = enemy.LastValidTarget();
    if (!target)
        return std::nullopt;
    return target->Transform().Position();
}

float DistanceToLastValidTarget(const EnemyImpl& enemy) {
    const std::optional<Vec3> target = LastValidTargetPosition(enemy);
    // Infinity fails a `distance < limit` test, so a missing target counts as out of reach.
    return target ? glm::distance(*target, enemy.BodyObject().Position()) : Infinity;
}

} // namespace Velmora::Game::EnemyAIQueries
