#pragma once

#include "Common/Timers/Stopwatch.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

#include <limits>
#include <vector>

namespace Velmora {
class SpriteRenderer;
class UiImage;
} // namespace Velmora

namespace Velmora::Common {

/// Hard on/off blinking from the moment it is enabled: after `delay`, every cycle is up for `upTime`, then down for
/// `interval`. It switches itself off once `stopTime` seconds have passed, and writes its down output when disabled.
class FlashBase : public MonoBehaviour {
public:
    float delay = 0;
    float interval = 0.5f;
    float upTime = 0.2f;
    float stopTime = std::numeric_limits<float>::infinity();

    float Period() const { return interval + upTime; }
    /// Flashes for `seconds` from now, or from its start when it was off.
    virtual void FlashFor(float seconds);

protected:
    /// Writes the output of one side; `elapsed` is the time since the delay ended, negative when resting.
    virtual void Write(bool up, float elapsed) = 0;
    virtual bool UsesRealTime() const { return false; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    Stopwatch timer;

private:
    VELMORA_DESCRIBED;
};

/// A hit flash: its renderer's own "_Color" is white while up and black at rest, added on top of the sprite.
class FlashCharacter : public FlashBase {
public:
    /// The own sprite renderer when not given.
    Ref<SpriteRenderer> rendererOverride;

private:
    VELMORA_DESCRIBED;
    void Awake() override;
    void Write(bool up, float elapsed) override;
    Ref<SpriteRenderer> rend_;
};

/// Blinks a UI image between two colours, on real time unless told otherwise.
class FlashImage : public FlashBase {
public:
    bool useUnscaledTime = true;
    Color upColor = Color::White();
    Color downColor = Color::Black();

    /// One cycle.
    void FlashOnce();

private:
    VELMORA_DESCRIBED;
    void Awake() override;
    bool UsesRealTime() const override { return useUnscaledTime; }
    void Write(bool up, float elapsed) override;
    Ref<UiImage> image_;
};

/// A hit flash that also fades the sprite: each whole cycle lowers both alphas by `alphaDecay`.
class FlashSprite : public FlashBase {
public:
    float upAlpha = 0.8f;
    float downAlpha = 0.3f;
    float alphaDecay = 0.15f;

private:
    VELMORA_DESCRIBED;
    void Awake() override;
    void Write(bool up, float elapsed) override;
    Ref<SpriteRenderer> rend_;
};

/// Blinks a sprite's colour.
class FlashSpriteColor : public FlashBase {
public:
    /// The own sprite renderer when not given.
    Ref<SpriteRenderer> rend;
    Color upColor = Color::White();
    Color downColor{1, 0, 0, 1};

private:
    VELMORA_DESCRIBED;
    void Awake() override;
    void Write(bool up, float elapsed) override;
};

/// Which channel of a colour an effect writes; Color writes red, green and blue alike.
enum class ColorChannel { R = 0, G = 1, B = 2, A = 3, Color = 4 };
VELMORA_ENUM(ColorChannel, R, G, B, A, Color);

/// Writes `value` into one channel of `color`. Throws NotImplementedError for a channel outside the enumeration.
void SetChannel(Color& color, ColorChannel channel, float value);

/// Blinks one channel of sprites' colours, which the world shader reads as data: a plain value, or a palette colour
/// index encoded as 0.5 + 0.05 x index (Color mode). Stays silent while a higher-priority effect runs.
class FlashSpriteColorChannel : public FlashBase {
public:
    enum class ValueMode { Value = 0, Color = 1 };
    static constexpr float ColorStep = 0.05f;

    /// The own sprite renderer when not given.
    Ref<SpriteRenderer> rend;
    std::vector<Ref<SpriteRenderer>> extraSprites;
    std::vector<Ref<FlashSpriteColorChannel>> higherPrioEffects;
    ColorChannel channel = ColorChannel::R;
    ValueMode upMode = ValueMode::Value;
    float upValue = 0.5f;
    int upColor = 0;
    ValueMode downMode = ValueMode::Value;
    float downValue = 1;
    int downColor = 0;

    /// Throw NotImplementedError for a mode outside the enumeration.
    float UpFinalValue() const { return FinalValue(upMode, upValue, upColor); }
    float DownFinalValue() const { return FinalValue(downMode, downValue, downColor); }
    /// The last value written, and the colour index it encodes.
    float Current() const { return curr_; }
    int IndexCalculation() const { return indexCalculation_; }

    /// Always starts again from its delay.
    void FlashFor(float seconds) override;

private:
    VELMORA_DESCRIBED;
    void Awake() override;
    void Write(bool up, float elapsed) override;
    static float FinalValue(ValueMode mode, float value, int color);

    float curr_ = 0;
    int indexCalculation_ = 0;
};
VELMORA_ENUM(FlashSpriteColorChannel::ValueMode, Value, Color);

} // namespace Velmora::Common
