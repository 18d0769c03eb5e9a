#include "VelmoraGame/EnemyLogic/States/EnemyPatrolState.h"

#include "VelmoraGame/EnemyLogic/EnemyImpl.h"

namespace Velmora::Game {

// TODO(enemystates): the bodies of this state.
void EnemyPatrolState::Begin() {
    Context()->SetIsInCombat(false);
}
void EnemyPatrolState::End() {}
void EnemyPatrolState::Update() {}
void EnemyPatrolState::OnTargetUpdated() {}

} // namespace Velmora::Game
