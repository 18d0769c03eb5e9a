#include "VelmoraGame/EnemyLogic/States/EnemyStunnedState.h"

#include "VelmoraGame/EnemyLogic/EnemyImpl.h"

namespace Velmora::Game {

// TODO(enemystates): the bodies of this state.
EnemyStunnedState::EnemyStunnedState(Vec2 knockbackDirection, float knockbackDistance)
    : knockbackDirection_(knockbackDirection), distance_(knockbackDistance) {}
void EnemyStunnedState::Begin() {}
void EnemyStunnedState::End() {}
void EnemyStunnedState::Update() {}
std::shared_ptr<CounterContext> EnemyStunnedState::OnCounteredBy(ICountererUnit&, bool) {
    return nullptr;
}
void EnemyStunnedState::TryKnockback(int, Vec2, float, float, std::optional<float>) {}
void EnemyStunnedState::OnStunKnockback(float, Vec2) {}
void EnemyStunnedState::OnStunChanged(bool) {}

} // namespace Velmora::Game
