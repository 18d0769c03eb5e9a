#include "VelmoraGame/EnemyLogic/StateMachine/EnemyRoguelikeFadeoutFleeState.h"

#include "VelmoraGame/EnemyLogic/EnemyImpl.h"

namespace Velmora::Game {

// TODO(enemystates): the bodies of this state.
void EnemyRoguelikeFadeoutFleeState::Begin() {}
void EnemyRoguelikeFadeoutFleeState::InitializeAnimationAndDirection() {}
void EnemyRoguelikeFadeoutFleeState::UpdateFlash() {}

} // namespace Velmora::Game
