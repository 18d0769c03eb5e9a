#include "VelmoraGame/EnemyLogic/States/FarewellAttackState.h"

#include "VelmoraGame/EnemyLogic/EnemyImpl.h"

namespace Velmora::Game {

// TODO(enemystates): the bodies of this state.
FarewellAttackState::FarewellAttackState(Vec3 direction, bool isCritical)
    : direction_(direction), isCritical_(isCritical) {}
void FarewellAttackState::Begin() {}
void FarewellAttackState::End() {}
std::shared_ptr<CounterContext> FarewellAttackState::OnCounteredBy(ICountererUnit&, bool) {
    return nullptr;
}
void FarewellAttackState::OnCombatActionFinished() {}

} // namespace Velmora::Game
