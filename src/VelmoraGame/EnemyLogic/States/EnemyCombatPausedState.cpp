/*
 * Checks for an encounter once, on entry, and keeps the enemy standing until returning control
 * resets the state; a loss of control changes nothing.
 */
#include "VelmoraGame/EnemyLogic/States/EnemyCombatPausedState.h"

#include "VelmoraGame/EnemyLogic/EnemyImpl.h"
#include "VelmoraGame/EnemyLogic/States/EnemyPatrolState.h"

namespace Velmora::Game {

void EnemyCombatPausedState::Begin() {
    if (!Context()->Encounter) {
        ExitToNew<EnemyPatrolState>();
        return;
    }
    SetMoveAnimation(false, 0);
}

void EnemyCombatPausedState::OnPlayerHasControlChanged(bool hasControl) {
    if (hasControl)
        DoStateReset();
}

} // namespace Velmora::Game
