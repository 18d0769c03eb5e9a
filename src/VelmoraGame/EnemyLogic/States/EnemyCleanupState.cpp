/*
 * Takes the enemy out of combat and runs its cleanup before destroying the object, a step skipped
 * when destruction is already under way.
 */
#include "VelmoraGame/EnemyLogic/States/EnemyCleanupState.h"

#include "Engine/Core/SceneObject.h"
#include "VelmoraGame/EnemyLogic/EnemyBody.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"

namespace Velmora::Game {

void EnemyCleanupState::Begin() {
    EnemyImpl& enemy = *Context();
    enemy.SetIsInCombat(false);
    enemy.OnCleanup();
    if (!destroyed_)
        Body().GetObject().Destroy();
}

} // namespace Velmora::Game
