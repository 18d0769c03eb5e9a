#pragma once

#include "Common/Blackboards/ConditionListenerBase.h"
#include "Common/Timers/Stopwatch.h"

namespace Velmora {
class GlobalParameterTrigger;
class ParticleSystem;
} // namespace Velmora

namespace Velmora::Game {

class RainSoundLoopPlayer;

/// Lets it rain while a condition holds. Rain that falls when the scene opens appears at once; rain that starts or
/// stops during play winds up or down, with the rain loop fading out some seconds after the rain stops.
class RainToggler : public Common::ConditionListenerBase {
public:
    /// Seconds after the scene's start within which rain counts as already falling.
    static constexpr float PrewarmCheck = 0.2f;
    /// Seconds from the rain stopping to its loop fading out.
    static constexpr float StopTime = 4.0f;

    Ref<ParticleSystem> rainWithWindup;
    Ref<ParticleSystem> rainStopping;
    Ref<ParticleSystem> rainPrewarmed;
    Ref<GlobalParameterTrigger> rainWeakEvent;
    Ref<GlobalParameterTrigger> rainStrongEvent;

protected:
    void OnStart() override;
    void OnIsUp(bool isFirstTime) override;
    void OnIsDown(bool isFirstTime) override;

private:
    VELMORA_DESCRIBED;

    void FadeOutRain(int request);

    Common::Stopwatch sceneStartTimer_;
    Ref<RainSoundLoopPlayer> rainSoundPlayer_;
    /// Tells a delayed fade-out whether the rain came back meanwhile.
    int fadeOutRequest_ = 0;
};

} // namespace Velmora::Game
