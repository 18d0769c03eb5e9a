/*
 * Variant of the flee state that fires its own trigger, locks the direction opposite to direction_
 * and fades the enemy out over time.
 */
#include "VelmoraGame/EnemyLogic/StateMachine/EnemyRoguelikeFadeoutFleeState.h"

#include "VelmoraGame/EnemyLogic/EnemyBody.h"
#include "VelmoraGame/EnemyLogic/EnemyIds.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"

namespace Velmora::Game {

void EnemyRoguelikeFadeoutFleeState::Begin() {
    EnemyFleeState::Begin();
    Body().FireTrigger(EnemyTriggerIds::FleeRogue);
}

void EnemyRoguelikeFadeoutFleeState::InitializeAnimationAndDirection() {
    Context()->LockCustomDirection(-direction_);
}

void EnemyRoguelikeFadeoutFleeState::UpdateFlash() {
    // With a rogueFade of 2, half a second in the state gives an alpha of 0.75.
    ShowAlpha(1 - TimeInState() / Body().fleeParameters.rogueFade);
}

} // namespace Velmora::Game
