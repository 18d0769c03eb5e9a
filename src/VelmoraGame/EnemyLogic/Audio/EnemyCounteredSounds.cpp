/*
 * Turns the body's two counter callbacks into sounds. Start finds the enemy above this component
 * and subscribes to its body; each callback then checks whether the enemy is defeated and picks an
 * emitter. The check happens inside the callback, so a defeat has to be recorded before the
 * callback is raised for its sound to be chosen.
 */
#include "VelmoraGame/EnemyLogic/Audio/EnemyCounteredSounds.h"

#include "Engine/Audio/AudioEventEmitter.h"
#include "Engine/Content/Type.h"
#include "VelmoraGame/EnemyLogic/Enemy.h"
#include "VelmoraGame/EnemyLogic/EnemyBody.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"

namespace Velmora::Game {

namespace {
constexpr const char* HoldsBallParameter = "holds_ball";
}

void EnemyCounteredSounds::Start() {
    enemy_ = GetComponentInParent<Enemy>();
    body_ = enemy_ ? enemy_->GetComponent<EnemyBody>() : Ref<EnemyBody>();
    // Without an enemy or its body nothing is subscribed, and this component stays silent.
    if (!body_)
        return;
    body_->callbacks.perfectCounter.Subscribe(this, &EnemyCounteredSounds::OnPerfectCounter);
    body_->callbacks.normalCounter.Subscribe(this, &EnemyCounteredSounds::OnRegularCounter);
}

bool EnemyCounteredSounds::WasDefeated() const {
    return enemy_ && enemy_->WasDefeated();
}

// A defeat with no perfect emitter set plays nothing; it doesn't fall back to the regular or the
// non-lethal sound.
void EnemyCounteredSounds::OnPerfectCounter() {
    if (!WasDefeated())
        PlayNonLethal();
    else if (perfectDefeatCounterEmitter)
        PlayHoldingBall(*perfectDefeatCounterEmitter);
}

// The regular defeat sound is played directly, so it is the one sound here that gets no ball
// parameter.
void EnemyCounteredSounds::OnRegularCounter() {
    if (!WasDefeated())
        PlayNonLethal();
    else if (regularDefeatCounterEmitter)
        regularDefeatCounterEmitter->Play();
}

void EnemyCounteredSounds::PlayNonLethal() {
    if (nonLethalCounterEmitter)
        PlayHoldingBall(*nonLethalCounterEmitter);
}

void EnemyCounteredSounds::PlayHoldingBall(AudioEventEmitter& emitter) {
    emitter.Play();
    // An active ball is one that is out of the hand, so it gives 0. No active ball gives 1, and so
    // does a missing enemy or one without logic, since Impl() would throw there.
    const bool holdsBall = !(enemy_ && enemy_->HasImpl() && enemy_->Impl().ActiveBall());
    emitter.SetParameter(HoldsBallParameter, holdsBall ? 1.0f : 0.0f);
}

} // namespace Velmora::Game

namespace Velmora {
using Game::EnemyCounteredSounds;

VELMORA_TYPE(EnemyCounteredSounds, MonoBehaviour) {
    type.Field("nonLethalCounterEmitter", &EnemyCounteredSounds::nonLethalCounterEmitter);
    type.Field("regularDefeatCounterEmitter", &EnemyCounteredSounds::regularDefeatCounterEmitter);
    type.Field("perfectDefeatCounterEmitter", &EnemyCounteredSounds::perfectDefeatCounterEmitter);
}
} // namespace Velmora
