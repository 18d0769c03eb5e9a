#include "VelmoraGame/EnemyLogic/States/EnemyDefeatedState.h"

#include "VelmoraGame/EnemyLogic/EnemyImpl.h"

namespace Velmora::Game {

// TODO(enemystates): the bodies of this state.
EnemyDefeatedState::EnemyDefeatedState(Vec3 direction, bool wasCritical, bool performImpact)
    : direction_(direction), wasCritical_(wasCritical), performImpact_(performImpact) {}
void EnemyDefeatedState::Begin() {
    Context()->SetIsInCombat(false);
    Context()->TriggerDefeated();
}
void EnemyDefeatedState::Update() {}
void EnemyDefeatedState::OnCombatActionFinished() {}
void EnemyDefeatedState::Defeat() {}
void EnemyDefeatedState::DoDialogueMoveTo(Vec3 target, Callback<bool> callback, std::optional<float> speed, bool flip,
                                          std::string animation) {
    EnemyState::DoDialogueMoveTo(target, std::move(callback), speed, flip, std::move(animation));
}
void EnemyDefeatedState::OnObjectDestroy() {
    EnemyState::OnObjectDestroy();
}

} // namespace Velmora::Game
