#include "VelmoraGame/EnemyLogic/States/EnemyStaggerState.h"

#include "VelmoraGame/EnemyLogic/EnemyImpl.h"

namespace Velmora::Game {

// TODO(enemystates): the bodies of this state.
EnemyStaggerState::EnemyStaggerState(float stagger) : stagger_(stagger) {}
EnemyStaggerState::EnemyStaggerState(Vec3 direction, float distance, float stagger, std::optional<float> speedOverride,
                                     bool showWeapon, bool invulnerable)
    : direction_(direction), distance_(distance), stagger_(stagger), speedOverride_(speedOverride),
      showWeapon_(showWeapon), invulnerable_(invulnerable) {}
void EnemyStaggerState::Begin() {}
void EnemyStaggerState::End() {}
void EnemyStaggerState::Update() {}
std::shared_ptr<CounterContext> EnemyStaggerState::OnCounteredBy(ICountererUnit&, bool) {
    return nullptr;
}

} // namespace Velmora::Game
