#include "VelmoraGame/EnemyLogic/States/EnemyFleeState.h"

#include "VelmoraGame/EnemyLogic/EnemyImpl.h"

namespace Velmora::Game {

// TODO(enemystates): the bodies of this state.
EnemyFleeState::EnemyFleeState(Vec3 direction, bool wasCritical) : direction_(direction), wasCritical_(wasCritical) {}
void EnemyFleeState::Begin() {}
void EnemyFleeState::Update() {}
float EnemyFleeState::FlashDelay() const {
    return 0;
}
void EnemyFleeState::InitializeAnimationAndDirection() {}
void EnemyFleeState::UpdateMovement() {}
void EnemyFleeState::UpdateFlash() {}

} // namespace Velmora::Game
