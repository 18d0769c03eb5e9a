#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Tweens/Ease.h"
#include "RilletTools/Common/Timer.h"

#include <memory>

namespace Velmora {
class Tween;
}

namespace Velmora::Common {

/// Swings its object to +`angle` and -`angle` about `direction`, `periodRepeats` times with pauses between, then
/// rests for `pause`, and again, endlessly. The tween runs on while the component is disabled unless stopped.
class PeriodShake : public MonoBehaviour {
public:
    Vec3 direction{0, 0, 1};
    Ease shakeEase = Ease::Linear;
    float angle = 45;
    float period = 1;
    int periodRepeats = 2;
    float periodPause = 0.5f;
    float pause = 0.5f;
    Ease easeFunction = Ease::InOutCirc;
    bool restartOnReenable = false;
    bool nonScaledTime = false;

    void Stop();
    const std::shared_ptr<Tween>& Sequence() const { return tween_; }

private:
    VELMORA_DESCRIBED;
    void Start() override;
    void OnEnable() override;

    std::shared_ptr<Tween> tween_;
};

/// Pulses its object's scale up by `scaleIncrease` x `scaleIncreaseMultiplier` and back, while enabled; disabling
/// puts back the scale it started from.
class PulsateScaleWhileEnabled : public MonoBehaviour {
public:
    Vec3 scaleIncrease{1, 1, 1};
    float scaleIncreaseMultiplier = 0.5f;
    float period = 2;
    Ease easeFunction = Ease::InOutCirc;
    bool nonScaledTime = false;

    /// Stops the pulse where it is.
    void Stop();

private:
    VELMORA_DESCRIBED;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void StartTween();

    std::shared_ptr<Tween> tween_;
    Vec3 startScale_{1, 1, 1};
    bool startFired_ = false;
};

/// Bobs its object along `direction` x `scale` and back, endlessly.
class Wobble : public MonoBehaviour {
public:
    Vec3 direction{0, 1, 0};
    float period = 2;
    bool useLocalMove = false;
    float scale = 1;
    Ease easeFunction = Ease::InOutCirc;
    bool restartOnReenable = false;
    bool nonScaledTime = false;

    void Stop();

private:
    VELMORA_DESCRIBED;
    void Start() override;
    void OnEnable() override;

    std::shared_ptr<Tween> tween_;
};

/// Turns its object about the depth axis, one turn every `period` seconds of game time, from where it was when
/// enabled.
class Spin : public MonoBehaviour {
public:
    float period = 2;

private:
    VELMORA_DESCRIBED;
    void OnEnable() override;
    void Update() override;

    RilletTools::Timer timer_;
    float startRotation_ = 0;
};

} // namespace Velmora::Common
