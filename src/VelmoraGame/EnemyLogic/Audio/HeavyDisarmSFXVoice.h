#pragma once

#include "Engine/Audio/Audio.h"
#include "Engine/Core/Component.h"

namespace Velmora {
class AudioEventEmitter;
}

namespace Velmora::Game {

class Enemy;
class EnemyChainBall;

/// The voice line that follows the heavy disarm sound, but only while the enemy holds its chain ball: when the
/// sound starts with the ball out, the voice waits for the ball to come back.
class HeavyDisarmSFXVoice final : public MonoBehaviour {
public:
    Ref<AudioEventEmitter> baseSFX;
    Ref<AudioEventEmitter> voiceSFX;

private:
    VELMORA_DESCRIBED;

    void Start() override;
    void Update() override;
    void OnBallChanged(Ref<EnemyChainBall> ball);
    void PlayVoice();

    Ref<Enemy> enemy_;
    bool waitingBall_ = false;
    bool holdingBall_ = false;
    Audio::PlaybackState basePlaybackState_ = Audio::PlaybackState::Stopped;
};

} // namespace Velmora::Game
