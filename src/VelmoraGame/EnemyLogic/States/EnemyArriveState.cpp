#include "VelmoraGame/EnemyLogic/States/EnemyArriveState.h"

#include "VelmoraGame/EnemyLogic/EnemyImpl.h"

namespace Velmora::Game {

// TODO(enemystates): the bodies of this state.
void EnemyArriveState::Begin() {}
void EnemyArriveState::End() {}

} // namespace Velmora::Game
