#include "VelmoraGame/EnemyLogic/EnemyImpl.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "VelmoraGame/EnemyLogic/EnemyBody.h"

// The attack telegraph, the critical window and the disarm particles of an enemy.
namespace Velmora::Game {

void EnemyImpl::ShowTell(float, bool, bool, std::optional<float>) {
    // TODO(enemystates): the telegraph.
}

void EnemyImpl::CancelPrepEffects() {
    // TODO(enemystates): stop and clear the telegraph and critical particles.
}

void EnemyImpl::OnAttackCanceled() {
    CancelPrepEffects();
}

void EnemyImpl::StartCriticalTimer(float prepDuration, std::optional<float> normalizedCritStart) {
    if (!kiCounterEnabled_ || !kiCounterEnabled_->IsUp())
        return;
    const float start = normalizedCritStart.value_or(body_->kiCriticalWindow) * prepDuration;
    critEnd_ = prepDuration - start;
    kiCriticalWindow_.StartCountdown(start);
    // TODO(enemystates): the critical particles, delayed by `start`.
}

void EnemyImpl::DisableCritical() {
    kiCriticalWindow_.ClearAndStop();
}

bool EnemyImpl::IsVulnerableToKiCritical() const {
    const float elapsed = kiCriticalWindow_.ElapsedSeconds();
    return kiCriticalWindow_.IsRunning() && elapsed >= 0 && elapsed < critEnd_;
}

bool EnemyImpl::IsNearKiCritical() const {
    const float elapsed = kiCriticalWindow_.ElapsedSeconds();
    return kiCriticalWindow_.IsRunning() && elapsed < 0 && elapsed < critEnd_;
}

void EnemyImpl::SpawnDisarmParticles(bool, std::optional<Vec3>, bool) {
    // TODO(enemystates): the stance's disarm particles.
}

} // namespace Velmora::Game
