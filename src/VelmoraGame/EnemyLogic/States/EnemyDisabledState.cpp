#include "VelmoraGame/EnemyLogic/States/EnemyDisabledState.h"

#include "VelmoraGame/EnemyLogic/EnemyImpl.h"

namespace Velmora::Game {

// TODO(enemystates): the bodies of this state.
void EnemyDisabledState::Begin() {
    Context()->SetIsInCombat(false);
}

} // namespace Velmora::Game
