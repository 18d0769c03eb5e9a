/*
 * Supplies the state an enemy's machine falls back on, built anew on each call.
 */
#include "VelmoraGame/EnemyLogic/StateMachine/EnemyStateMachine.h"

#include "VelmoraGame/EnemyLogic/States/EnemyDisabledState.h"

namespace Velmora::Game {

std::shared_ptr<EnemyState> EnemyStateMachine::DefaultState() {
    return std::make_shared<EnemyDisabledState>();
}

} // namespace Velmora::Game
