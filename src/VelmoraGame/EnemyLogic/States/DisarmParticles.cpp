/*
 * Puts off an enemy's disarm particles by handing the spawn to a timed wait.
 */
#include "VelmoraGame/EnemyLogic/States/DisarmParticles.h"

#include "RilletTools/Common/Wait.h"
#include "VelmoraGame/EnemyLogic/EnemyBody.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"

namespace Velmora::Game {

void SpawnDisarmParticlesAfterDelay(EnemyImpl& enemy, bool isCritical, std::optional<Vec3> position,
                                    bool useLastStance) {
    // The flags and position are captured by value, so the particles use what held at the call;
    // the enemy is reached by reference.
    RilletTools::Wait::ForSecondsThenDo(enemy.Body().fleeParameters.particleDelay,
                                        {&enemy, [&enemy, isCritical, position, useLastStance] {
                                             enemy.SpawnDisarmParticles(isCritical, position, useLastStance);
                                         }});
}

} // namespace Velmora::Game
