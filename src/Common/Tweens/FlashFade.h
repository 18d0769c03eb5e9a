#pragma once

#include "Common/Timers/Stopwatch.h"
#include "Common/Tweens/Flash.h"
#include "Engine/Rendering/Light2D.h"

namespace Velmora::Common {

/// A blink with fades, from the moment it is enabled: after `delay`, every cycle holds the up value for `upTime`,
/// fades to the down value over `fadeTime`, holds it for `interval`, and fades back over `fadeBackTime`. It
/// switches itself off once `stopTime` seconds have passed and then rests on the up value (`endOnUpValue`) or the
/// down one.
class FlashFadeBase : public MonoBehaviour {
public:
    float delay = 0;
    float interval = 0.5f;
    float upTime = 0.2f;
    float fadeTime = 0.5f;
    float fadeBackTime = 0;
    float stopTime = std::numeric_limits<float>::infinity();
    bool endOnUpValue = true;

    float Period() const { return interval + upTime + fadeTime + fadeBackTime; }
    /// How far from the up value (0) to the down value (1) the cycle is `elapsed` seconds after its delay.
    float CycleT(float elapsed) const;
    /// Always starts again from its delay.
    void FlashFor(float seconds);

protected:
    /// Writes the value `t` of the way from the up value to the down value.
    virtual void WriteT(float t) = 0;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    VELMORA_DESCRIBED;

    Stopwatch timer_;
};

/// Fades one channel of sprites' colours between two values.
class FlashFadeSpriteColorChannel : public FlashFadeBase {
public:
    /// The own sprite renderer when not given.
    Ref<SpriteRenderer> rend;
    std::vector<Ref<SpriteRenderer>> extraSprites;
    ColorChannel channel = ColorChannel::R;
    float upValue = 0.5f;
    float downValue = 1;

    /// The last t written.
    float Current() const { return curr_; }

private:
    VELMORA_DESCRIBED;
    void Awake() override;
    void WriteT(float t) override;
    float curr_ = 0;
};

/// Fades one channel of a UI image's colour between two values.
class FlashFadeImageColorChannel : public FlashFadeBase {
public:
    /// The own image when not given.
    Ref<UiImage> rend;
    ColorChannel channel = ColorChannel::R;
    float upValue = 0.5f;
    float downValue = 1;

    /// Writes `t` at once.
    void SetFlashValue(float t) { WriteT(t); }
    float Current() const { return curr_; }

private:
    VELMORA_DESCRIBED;
    void Awake() override;
    void WriteT(float t) override;
    float curr_ = 0;
};

/// A flash-fade of any value of a component: the subclass says how two values mix and how one is applied.
template <class TVar, class TTarget>
class FlashFadeVariableBase : public FlashFadeBase {
public:
    /// The own component of that type when not given.
    Ref<TTarget> target;
    TVar upValue{};
    TVar downValue{};

    void SetValueRelative(float t) { SetValueAbsolute(GetLerp(upValue, downValue, t)); }

protected:
    virtual TVar GetLerp(const TVar& up, const TVar& down, float t) const = 0;
    virtual void SetValueAbsolute(const TVar& value) = 0;

    void Awake() override {
        if (!target)
            target = GetComponent<TTarget>();
    }
    void WriteT(float t) override { SetValueRelative(t); }

    template <class Builder>
    static void DescribeFields(Builder& type) {
        type.Field("target", &FlashFadeVariableBase::target);
        type.Field("upValue", &FlashFadeVariableBase::upValue);
        type.Field("downValue", &FlashFadeVariableBase::downValue);
    }
};

template <class TTarget>
class FlashFadeColorBase : public FlashFadeVariableBase<Color, TTarget> {
protected:
    Color GetLerp(const Color& up, const Color& down, float t) const override {
        return up + (down - up) * std::clamp(t, 0.0f, 1.0f);
    }
};

template <class TTarget>
class FlashFadeFloatBase : public FlashFadeVariableBase<float, TTarget> {
protected:
    float GetLerp(const float& up, const float& down, float t) const override {
        return up + (down - up) * std::clamp(t, 0.0f, 1.0f);
    }
};

/// Fades a 2D light's colour.
class FlashFadeLightColor : public FlashFadeColorBase<Light2D> {
private:
    VELMORA_DESCRIBED;
    void SetValueAbsolute(const Color& value) override {
        if (target)
            target->color = value;
    }
};

/// Fades a 2D light's intensity.
class FlashFadeLightIntensity : public FlashFadeFloatBase<Light2D> {
private:
    VELMORA_DESCRIBED;
    void SetValueAbsolute(const float& value) override {
        if (target)
            target->intensity = value;
    }
};

} // namespace Velmora::Common
