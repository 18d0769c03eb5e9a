#include "VelmoraGame/EnemyLogic/States/EnemyCleanupState.h"

#include "VelmoraGame/EnemyLogic/EnemyImpl.h"

namespace Velmora::Game {

// TODO(enemystates): the bodies of this state.
void EnemyCleanupState::Begin() {
    Context()->SetIsInCombat(false);
    Context()->OnCleanup();
    if (!destroyed_)
        Context()->BodyObject().Destroy();
}

} // namespace Velmora::Game
