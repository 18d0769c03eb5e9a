/*
 * Plays a voice line after a base sound by polling that sound each frame and listening for ball
 * changes. Update either plays the voice at once or notes that it is waiting; OnBallChanged
 * settles the wait when the ball returns.
 */
#include "VelmoraGame/EnemyLogic/Audio/HeavyDisarmSFXVoice.h"

#include "Engine/Audio/AudioEventEmitter.h"
#include "Engine/Content/Type.h"
#include "VelmoraGame/EnemyLogic/Enemy.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"

namespace Velmora::Game {

void HeavyDisarmSFXVoice::Start() {
    enemy_ = GetComponentInParent<Enemy>();
    if (enemy_ && enemy_->HasImpl())
        enemy_->Impl().BallChanged.Subscribe(this, &HeavyDisarmSFXVoice::OnBallChanged);
}

void HeavyDisarmSFXVoice::Update() {
    if (!baseSFX)
        return;
    // Reset first, so that a state left from the last frame can't be taken for a new start.
    basePlaybackState_ = Audio::PlaybackState::Stopped;
    baseSFX->Instance().GetPlaybackState(basePlaybackState_);
    if (basePlaybackState_ != Audio::PlaybackState::Starting)
        return;
    if (holdingBall_) {
        waitingBall_ = false;
        PlayVoice();
    } else {
        // The wait is a single flag, so several starts while the ball is out still lead to one
        // voice line.
        waitingBall_ = true;
    }
}

void HeavyDisarmSFXVoice::OnBallChanged(Ref<EnemyChainBall> ball) {
    // Updated before the test below, which needs the new state. Until the first change arrives,
    // the ball counts as not held.
    holdingBall_ = !ball;
    if (waitingBall_ && holdingBall_) {
        waitingBall_ = false;
        PlayVoice();
    }
}

void HeavyDisarmSFXVoice::PlayVoice() {
    if (voiceSFX)
        voiceSFX->Play();
}

} // namespace Velmora::Game

namespace Velmora {
using Game::HeavyDisarmSFXVoice;

VELMORA_TYPE(HeavyDisarmSFXVoice, MonoBehaviour) {
    type.Field("baseSFX", &HeavyDisarmSFXVoice::baseSFX);
    type.Field("voiceSFX", &HeavyDisarmSFXVoice::voiceSFX);
}
} // namespace Velmora
