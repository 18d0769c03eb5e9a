#pragma once

#include "Engine/Core/Math.h"

#include <optional>

namespace Velmora::Game {

class EnemyImpl;

/// Spawns the enemy's disarm particles after its flight tuning's particle delay, on the shared wait runner: the
/// defeat effects outlive the state that started them.
void SpawnDisarmParticlesAfterDelay(EnemyImpl& enemy, bool isCritical, std::optional<Vec3> position,
                                    bool useLastStance);

} // namespace Velmora::Game
