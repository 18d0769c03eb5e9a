#pragma once

#include "Common/Blackboards/ConditionListenerBase.h"
#include "Engine/Tweens/Ease.h"

#include <memory>

namespace Velmora {
class Light2D;
class Tween;
} // namespace Velmora

namespace Velmora::Common {

/// A light that breathes: its intensity rises by `increase` over `halfPeriod` and falls back, after a random start
/// delay of up to a second, endlessly when `loop`. Disabling pauses it.
class LightOscillate : public MonoBehaviour {
public:
    float halfPeriod = 2;
    float increase = 1;
    Ease totalEase = Ease::Linear;
    bool autoFire = true;
    bool loop = true;
    bool autoBuildDisabler = true;

    void Fire();
    void BuildDisabler();
    bool Running() const { return running_; }

private:
    VELMORA_DESCRIBED;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Light2D> light2D_;
    bool running_ = false;
    std::shared_ptr<Tween> tween_;
};

/// Tweens a light's intensity to one level while a condition holds and to another while it does not; at scene start
/// it is at its level at once. With `relative`, both levels scale the light's intensity at start.
class OnConditionTweenLight : public ConditionListenerBase {
public:
    bool relative = false;
    float upIntensity = 1;
    float upTransition = 0.5f;
    float downIntensity = 0.75f;
    float downTransition = 1;

    float IntensityScale() const { return relative ? initialIntensity_ : 1; }

private:
    VELMORA_DESCRIBED;
    void OnStart() override;
    void OnIsUp(bool isFirstTime) override { TweenTo(upIntensity, upTransition, isFirstTime); }
    void OnIsDown(bool isFirstTime) override { TweenTo(downIntensity, downTransition, isFirstTime); }
    /// Stops the earlier tween first, so that a quick change back does not end on the earlier level.
    void TweenTo(float intensity, float duration, bool instantly);

    Ref<Light2D> target_;
    float initialIntensity_ = 1;
    std::shared_ptr<Tween> tween_;
};

} // namespace Velmora::Common
