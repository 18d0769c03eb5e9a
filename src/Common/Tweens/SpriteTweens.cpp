/*
 * Changes a sprite's colour over time, either by a fade handed to the tween engine or by a hue
 * worked out at each update. The hue path converts the base colour to hue, saturation and value,
 * shifts the hue and converts back. Both components find their sprite once, at start or awake, and
 * do nothing while they have none.
 */
#include "Common/Tweens/SpriteTweens.h"

#include "Engine/Content/Type.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Tweens/Tweens.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Common {

void FadeSprite::Start() {
    // Settled before Fire, which works on sprite_ only: a spriteOverride set after this has no
    // effect, and a Fire before Start does nothing.
    sprite_ = spriteOverride ? spriteOverride : GetComponent<SpriteRenderer>();
    if (fireAtStart)
        Fire();
}

// Without a sprite it returns before any tween exists, so OnFinishedEvent is not raised for that
// call.
void FadeSprite::Fire() {
    if (!sprite_)
        return;
    const std::shared_ptr<Tween> fade = Tweens::Fade(*sprite_, target, duration);
    fade->SetDelay(delay).OnComplete({this, [this] { OnFinishedEvent.Invoke(); }});
    // Reverses the fade: with a target of 0 and a sprite at alpha 1, it runs from 0 to 1.
    if (from)
        fade->From();
}

void ColorRotator::Awake() {
    sprite_ = GetComponent<SpriteRenderer>();
}

// A new timer at each enable makes the hue set out from baseColor again.
void ColorRotator::OnEnable() {
    timer_ = RilletTools::Timer::CreateAndStart();
}

void ColorRotator::Update() {
    if (!sprite_)
        return;
    // Starts from baseColor, not from the sprite's present colour, so conversion errors do not add
    // up. White and greys have saturation 0 and show no change however far the hue turns.
    Vec3 hsv = ToHsv(baseColor);
    // Wraps whole turns away: a hue of 0 at speed 0.2 stands at 1.2 after 6 seconds, which becomes
    // 0.2.
    hsv.x = std::fmod(hsv.x + timer_.ElapsedSeconds() * speed, 1.0f);
    sprite_->color = FromHsv(hsv, sprite_->color.a);
}

Vec3 ToHsv(Color color) {
    const float high = std::max({color.r, color.g, color.b});
    const float low = std::min({color.r, color.g, color.b});
    const float range = high - low;
    float hue = 0;
    // Greys have no range to divide by and keep a hue of 0.
    if (range > 0) {
        // The hue is counted in sixths of a turn from the strongest channel: red at 0, green at 2,
        // blue at 4. Adding 6 before fmod keeps reds that lean to blue positive: (1, 0, 0.5) gives
        // -0.5 + 6 = 5.5, a hue of about 0.917.
        if (high == color.r)
            hue = std::fmod((color.g - color.b) / range + 6, 6.0f);
        else if (high == color.g)
            hue = (color.b - color.r) / range + 2;
        else
            hue = (color.r - color.g) / range + 4;
    }
    return {hue / 6, high > 0 ? range / high : 0, high};
}

Color FromHsv(Vec3 hsv, float alpha) {
    // A hue of 1 wraps to 0, the same red. For (0.5833, 1, 1) the sector is about 3.5, chroma 1
    // and second 0.5, so case 3 gives (0, 0.5, 1).
    const float sector = std::fmod(hsv.x, 1.0f) * 6;
    const float chroma = hsv.z * hsv.y;
    // The middle channel rises through even sectors and falls through odd ones, so that colours
    // join up at the sector borders.
    const float second = chroma * (1 - std::abs(std::fmod(sector, 2.0f) - 1));
    const float low = hsv.z - chroma;
    Vec3 rgb;
    switch (static_cast<int>(sector)) {
    case 0:
        rgb = {chroma, second, 0};
        break;
    case 1:
        rgb = {second, chroma, 0};
        break;
    case 2:
        rgb = {0, chroma, second};
        break;
    case 3:
        rgb = {0, second, chroma};
        break;
    case 4:
        rgb = {second, 0, chroma};
        break;
    // Sector 5 for hues from 0 up; as the default it also sets rgb on every path.
    default:
        rgb = {chroma, 0, second};
        break;
    }
    return {rgb.x + low, rgb.y + low, rgb.z + low, alpha};
}

} // namespace Velmora::Common

namespace Velmora {
using Common::ColorRotator;
using Common::FadeSprite;

VELMORA_TYPE(FadeSprite, MonoBehaviour) {
    type.Field("fireAtStart", &FadeSprite::fireAtStart);
    type.Field("delay", &FadeSprite::delay);
    type.Field("duration", &FadeSprite::duration);
    type.Field("target", &FadeSprite::target);
    type.Field("from", &FadeSprite::from);
    type.Field("spriteOverride", &FadeSprite::spriteOverride);
    type.Field("OnFinishedEvent", &FadeSprite::OnFinishedEvent);
    type.Method("Fire", &FadeSprite::Fire);
}

VELMORA_TYPE(ColorRotator, MonoBehaviour) {
    type.Field("baseColor", &ColorRotator::baseColor);
    type.Field("speed", &ColorRotator::speed);
}

} // namespace Velmora
