#pragma once

#include "Engine/Core/Math.h"

#include <optional>

namespace Velmora::Game {

class EnemyImpl;

/// What the AI's nodes ask of an enemy about its target.
namespace EnemyAIQueries {

/// The position of the enemy's last valid target; none without one, or when it is gone.
std::optional<Vec3> LastValidTargetPosition(const EnemyImpl& enemy);
/// Distance in three dimensions from the enemy's body to its last valid target; infinite without one.
float DistanceToLastValidTarget(const EnemyImpl& enemy);

} // namespace EnemyAIQueries
} // namespace Velmora::Game
