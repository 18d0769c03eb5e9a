/*
 * Turns elapsed time into a two-sided blink and sends it to a renderer, an image or a colour
 * channel. FlashBase owns the timing: enabling starts a countdown of the delay, Update picks the
 * up or down side and passes it to the subclass's Write, and disabling writes the down side.
 * Subclasses find their target in Awake and skip a missing one.
 */
#include "Common/Tweens/Flash.h"

#include "Common/Rendering/RenderVarIds.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Math.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/UI/Graphic.h"

#include <cmath>

namespace Velmora::Common {
namespace {
/// The index that a channel value encodes: 0.5 is index 0, each 0.05 one more.
constexpr float IndexScale = 20;
// Together with IndexScale this undoes the encoding: 0.65 x 20 = 13, minus 10 is index 3.
// IndexScale is 1 / ColorStep, so the two have to change together.
constexpr int IndexOrigin = 10;

Ref<SpriteRenderer> OwnUnlessGiven(const Ref<SpriteRenderer>& given, const Component& self) {
    return given ? given : self.GetComponent<SpriteRenderer>();
}
} // namespace

void FlashBase::FlashFor(float seconds) {
    stopTime = seconds;
    SetEnabled(true);
}

void FlashBase::OnEnable() {
    // The delay and the choice of clock are read only here, so changing them during a run takes
    // effect at the next enabling.
    timer = Stopwatch::CreateWithCountdown(delay, UsesRealTime());
}

void FlashBase::OnDisable() {
    // A limit lasts for one run: a later plain enabling blinks without end unless stopTime is set
    // again.
    stopTime = std::numeric_limits<float>::infinity();
    // The -1 marks a resting write with no cycles behind it, which FlashSprite relies on to leave
    // out its decay.
    Write(false, -1);
}

void FlashBase::Update() {
    const float elapsed = timer.ElapsedSeconds();
    if (elapsed < 0)
        return;
    // With upTime 0.2 and interval 0.5 a cycle lasts 0.7: elapsed 0.8 leaves 0.1, which is up, and
    // elapsed 1.0 leaves 0.3, which is down.
    Write(std::fmod(elapsed, Period()) < upTime, elapsed);
    // Tested after the write, which may already show the up side of the next cycle; OnDisable then
    // replaces it with the down side.
    if (elapsed > stopTime)
        SetEnabled(false);
}

void FlashCharacter::Awake() {
    rend_ = OwnUnlessGiven(rendererOverride, *this);
}

void FlashCharacter::Write(bool up, float /*elapsed*/) {
    if (rend_)
        rend_->Values().SetColor(RenderVarIds::FlashColor, up ? Color::White() : Color::Black());
}

void FlashImage::Awake() {
    image_ = GetComponent<UiImage>();
}

void FlashImage::FlashOnce() {
    // One up and one down phase, counted from the end of the delay.
    stopTime = Period();
    SetEnabled(true);
}

void FlashImage::Write(bool up, float /*elapsed*/) {
    if (image_)
        image_->SetColor(up ? upColor : downColor);
}

void FlashSprite::Awake() {
    rend_ = GetComponent<SpriteRenderer>();
}

void FlashSprite::Write(bool up, float elapsed) {
    if (!rend_)
        return;
    // With the default times and alphas, elapsed 1.5 gives floor(1.5 / 0.7) = 2 whole cycles, so
    // the up alpha is 0.8 - 0.15 x 2 = 0.5.
    const float cycles = elapsed < 0 ? 0 : std::floor(elapsed / Period());
    rend_->Values().SetColor(RenderVarIds::FlashColor, up ? Color::White() : Color::Black());
    rend_->color.a = (up ? upAlpha : downAlpha) - alphaDecay * cycles;
}

void FlashSpriteColor::Awake() {
    rend = OwnUnlessGiven(rend, *this);
}

void FlashSpriteColor::Write(bool up, float /*elapsed*/) {
    if (rend)
        rend->color = up ? upColor : downColor;
}

void SetChannel(Color& color, ColorChannel channel, float value) {
    switch (channel) {
    case ColorChannel::R:
        color.r = value;
        return;
    case ColorChannel::G:
        color.g = value;
        return;
    case ColorChannel::B:
        color.b = value;
        return;
    case ColorChannel::A:
        color.a = value;
        return;
    case ColorChannel::Color:
        color.r = color.g = color.b = value;
        return;
    }
    throw NotImplementedError("There is no colour channel {}", static_cast<int>(channel));
}

void FlashSpriteColorChannel::Awake() {
    rend = OwnUnlessGiven(rend, *this);
}

void FlashSpriteColorChannel::FlashFor(float seconds) {
    // Disabling first makes OnEnable run again and restart the delay. It also resets stopTime
    // through OnDisable, so the new limit has to be set between the two calls.
    SetEnabled(false);
    stopTime = seconds;
    SetEnabled(true);
}

float FlashSpriteColorChannel::FinalValue(ValueMode mode, float value, int color) {
    switch (mode) {
    case ValueMode::Value:
        return value;
    case ValueMode::Color:
        return 0.5f + ColorStep * static_cast<float>(color);
    }
    throw NotImplementedError("There is no value mode {}", static_cast<int>(mode));
}

void FlashSpriteColorChannel::Write(bool up, float /*elapsed*/) {
    // An effect counts as running whenever it is active and enabled, even during its delay.
    // Returning here also drops the resting write from OnDisable and leaves Current and
    // IndexCalculation at their old values.
    for (const Ref<FlashSpriteColorChannel>& other : higherPrioEffects)
        if (other && other->IsActiveAndEnabled())
            return;
    const float value = up ? UpFinalValue() : DownFinalValue();
    curr_ = value;
    // Rounded, since 0.5 + 0.05 x n is seldom exact in floats.
    indexCalculation_ = RoundToInt(value * IndexScale) - IndexOrigin;
    if (rend)
        SetChannel(rend->color, channel, value);
    for (const Ref<SpriteRenderer>& extra : extraSprites)
        if (extra)
            SetChannel(extra->color, channel, value);
}

} // namespace Velmora::Common

namespace Velmora {
using Common::FlashBase;
using Common::FlashCharacter;
using Common::FlashImage;
using Common::FlashSprite;
using Common::FlashSpriteColor;
using Common::FlashSpriteColorChannel;

VELMORA_TYPE(FlashBase, MonoBehaviour) {
    type.Field("delay", &FlashBase::delay);
    type.Field("interval", &FlashBase::interval);
    type.Field("upTime", &FlashBase::upTime);
    type.Field("stopTime", &FlashBase::stopTime);
    type.Method("FlashFor", &FlashBase::FlashFor);
}

VELMORA_TYPE(FlashCharacter, FlashBase) {
    type.Field("rendererOverride", &FlashCharacter::rendererOverride);
}

VELMORA_TYPE(FlashImage, FlashBase) {
    type.Field("useUnscaledTime", &FlashImage::useUnscaledTime);
    type.Field("upColor", &FlashImage::upColor);
    type.Field("downColor", &FlashImage::downColor);
    type.Method("FlashOnce", &FlashImage::FlashOnce);
}

VELMORA_TYPE(FlashSprite, FlashBase) {
    type.Field("upAlpha", &FlashSprite::upAlpha);
    type.Field("downAlpha", &FlashSprite::downAlpha);
    type.Field("alphaDecay", &FlashSprite::alphaDecay);
}

VELMORA_TYPE(FlashSpriteColor, FlashBase) {
    type.Field("rend", &FlashSpriteColor::rend);
    type.Field("upColor", &FlashSpriteColor::upColor);
    type.Field("downColor", &FlashSpriteColor::downColor);
}

VELMORA_TYPE(FlashSpriteColorChannel, FlashBase) {
    type.Field("rend", &FlashSpriteColorChannel::rend);
    type.Field("extraSprites", &FlashSpriteColorChannel::extraSprites);
    type.Field("higherPrioEffects", &FlashSpriteColorChannel::higherPrioEffects);
    type.Field("channel", &FlashSpriteColorChannel::channel);
    type.Field("upMode", &FlashSpriteColorChannel::upMode);
    type.Field("upValue", &FlashSpriteColorChannel::upValue);
    type.Field("upColor", &FlashSpriteColorChannel::upColor);
    type.Field("downMode", &FlashSpriteColorChannel::downMode);
    type.Field("downValue", &FlashSpriteColorChannel::downValue);
    type.Field("downColor", &FlashSpriteColorChannel::downColor);
}

} // namespace Velmora
