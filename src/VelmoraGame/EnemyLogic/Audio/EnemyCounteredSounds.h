#pragma once

#include "Engine/Core/Component.h"

namespace Velmora {
class AudioEventEmitter;
}

namespace Velmora::Game {

class Enemy;
class EnemyBody;

/// The sound of a counter on the enemy: a defeat's sound when the counter defeated it (a perfect counter's own one
/// for a perfect counter), else the sound of a counter it survives. The sounds hear whether the enemy still holds its
/// chain ball through the parameter "holds_ball".
class EnemyCounteredSounds final : public MonoBehaviour {
public:
    Ref<AudioEventEmitter> nonLethalCounterEmitter;
    Ref<AudioEventEmitter> regularDefeatCounterEmitter;
    Ref<AudioEventEmitter> perfectDefeatCounterEmitter;

private:
    VELMORA_DESCRIBED;

    void Start() override;
    void OnPerfectCounter();
    void OnRegularCounter();
    void PlayNonLethal();
    void PlayHoldingBall(AudioEventEmitter& emitter);
    bool WasDefeated() const;

    Ref<Enemy> enemy_;
    Ref<EnemyBody> body_;
};

} // namespace Velmora::Game
