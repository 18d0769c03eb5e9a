/*
 * Blinks with soft edges by reducing each moment of a cycle to one number, t, which is 0 at the up
 * value and 1 at the down value. FlashFadeBase computes t from its stopwatch in CycleT and hands
 * it to the subclass's WriteT, which mixes the two values and applies the result. Enabling
 * restarts the delay; disabling clears the time limit and writes the resting value.
 */
#include "Common/Tweens/FlashFade.h"

#include "Engine/Content/Type.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/UI/Graphic.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Common {
namespace {
// The clamp also supplies the flat holds before and after a fade. The two ends must differ, so
// CycleT tests its fade times for 0 before calling.
float InverseLerp01(float from, float to, float value) {
    return std::clamp((value - from) / (to - from), 0.0f, 1.0f);
}
} // namespace

float FlashFadeBase::CycleT(float elapsed) const {
    // With upTime 0.2, fadeTime 0.5, interval 0.5 and fadeBackTime 0.4, the down hold ends at 1.2
    // and the cycle at 1.6. Then a = 0.45 gives 0.5, a = 0.9 gives 1, and a = 1.3 gives 1 - 0.25 =
    // 0.75.
    const float a = std::fmod(elapsed, Period());
    const float holdEnd = interval + upTime + fadeTime;
    if (a <= holdEnd)
        return fadeTime == 0 ? 0 : InverseLerp01(upTime, upTime + fadeTime, a);
    return fadeBackTime == 0 ? 1 : 1 - InverseLerp01(holdEnd, Period(), a);
}

void FlashFadeBase::FlashFor(float seconds) {
    // Disabling resets stopTime, so the new limit must come after it; enabling then starts a new
    // countdown.
    SetEnabled(false);
    stopTime = seconds;
    SetEnabled(true);
}

void FlashFadeBase::OnEnable() {
    timer_ = Stopwatch::CreateWithCountdown(delay);
}

void FlashFadeBase::OnDisable() {
    stopTime = std::numeric_limits<float>::infinity();
    WriteT(endOnUpValue ? 0 : 1);
}

void FlashFadeBase::Update() {
    const float elapsed = timer_.ElapsedSeconds();
    if (elapsed < 0)
        return;
    WriteT(CycleT(elapsed));
    if (elapsed > stopTime)
        SetEnabled(false);
}

void FlashFadeSpriteColorChannel::Awake() {
    if (!rend)
        rend = GetComponent<SpriteRenderer>();
}

void FlashFadeSpriteColorChannel::WriteT(float t) {
    curr_ = t;
    const float value = upValue + std::clamp(t, 0.0f, 1.0f) * (downValue - upValue);
    if (rend)
        SetChannel(rend->color, channel, value);
    for (const Ref<SpriteRenderer>& extra : extraSprites)
        if (extra)
            SetChannel(extra->color, channel, value);
}

void FlashFadeImageColorChannel::Awake() {
    if (!rend)
        rend = GetComponent<UiImage>();
}

void FlashFadeImageColorChannel::WriteT(float t) {
    // Recorded before the image check and before clamping, so Current returns t as it was given,
    // even without an image.
    curr_ = t;
    if (!rend)
        return;
    Color color = rend->color;
    SetChannel(color, channel, upValue + std::clamp(t, 0.0f, 1.0f) * (downValue - upValue));
    rend->SetColor(color);
}

} // namespace Velmora::Common

namespace Velmora {
using Common::FlashFadeBase;
using Common::FlashFadeImageColorChannel;
using Common::FlashFadeLightColor;
using Common::FlashFadeLightIntensity;
using Common::FlashFadeSpriteColorChannel;

VELMORA_TYPE(FlashFadeBase, MonoBehaviour) {
    type.Field("delay", &FlashFadeBase::delay);
    type.Field("interval", &FlashFadeBase::interval);
    type.Field("upTime", &FlashFadeBase::upTime);
    type.Field("fadeTime", &FlashFadeBase::fadeTime);
    type.Field("fadeBackTime", &FlashFadeBase::fadeBackTime);
    type.Field("stopTime", &FlashFadeBase::stopTime);
    type.Field("endOnUpValue", &FlashFadeBase::endOnUpValue);
    type.Method("FlashFor", &FlashFadeBase::FlashFor);
}

VELMORA_TYPE(FlashFadeSpriteColorChannel, FlashFadeBase) {
    type.Field("rend", &FlashFadeSpriteColorChannel::rend);
    type.Field("extraSprites", &FlashFadeSpriteColorChannel::extraSprites);
    type.Field("channel", &FlashFadeSpriteColorChannel::channel);
    type.Field("upValue", &FlashFadeSpriteColorChannel::upValue);
    type.Field("downValue", &FlashFadeSpriteColorChannel::downValue);
}

// SetFlashValue also writes while the component is disabled; on a running one, the next Update
// past the delay overwrites the value.
VELMORA_TYPE(FlashFadeImageColorChannel, FlashFadeBase) {
    type.Field("rend", &FlashFadeImageColorChannel::rend);
    type.Field("channel", &FlashFadeImageColorChannel::channel);
    type.Field("upValue", &FlashFadeImageColorChannel::upValue);
    type.Field("downValue", &FlashFadeImageColorChannel::downValue);
    type.Method("SetFlashValue", &FlashFadeImageColorChannel::SetFlashValue);
}

VELMORA_TYPE(FlashFadeLightColor, FlashFadeBase) {
    // These fields belong to the template FlashFadeVariableBase, which has no entry of its own
    // here, so each light type registers them through its own builder.
    FlashFadeLightColor::DescribeFields(type);
    type.Method("SetValueRelative", &FlashFadeLightColor::SetValueRelative);
}

VELMORA_TYPE(FlashFadeLightIntensity, FlashFadeBase) {
    FlashFadeLightIntensity::DescribeFields(type);
    type.Method("SetValueRelative", &FlashFadeLightIntensity::SetValueRelative);
}

} // namespace Velmora
