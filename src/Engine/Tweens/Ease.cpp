/*
 * Maps linear progress from 0 to 1 onto an easing curve. EaseValue answers both ends itself, so
 * curves start at exactly 0 and finish at exactly 1 even where a formula only comes close. Several
 * families are written in one direction and mirrored for the other, and their in-out forms join
 * two half-size copies at 0.5.
 */
#include "Engine/Tweens/Ease.h"

#include "Engine/Core/Math.h"

namespace Velmora {

namespace {

// Makes the Back curves pass their target by about a tenth, so callers must cope with values below
// 0 and above 1; the Elastic curves leave that range too.
constexpr float BackOvershoot = 1.70158f;
constexpr float BackInOutOvershoot = BackOvershoot * 1.525f;
constexpr float ElasticPeriod = 0.3f;
constexpr float ElasticInOutPeriod = 0.45f;

// Four arcs of one parabola, each shifted to its own low point and lifted. They meet at 1, where
// the bounces land: the second reaches 7.5625 * (0.5 / 2.75)^2 + 0.75 = 1 at both of its edges.
float OutBounce(float t) {
    constexpr float scale = 7.5625f;
    constexpr float span = 2.75f;
    if (t < 1 / span)
        return scale * t * t;
    if (t < 2 / span) {
        t -= 1.5f / span;
        return scale * t * t + 0.75f;
    }
    if (t < 2.5f / span) {
        t -= 2.25f / span;
        return scale * t * t + 0.9375f;
    }
    t -= 2.625f / span;
    return scale * t * t + 0.984375f;
}

float OutElastic(float t, float period) {
    // At t = 1 the formula still holds a swing of up to 2^-10, so the ends are given exactly.
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0.0f : 1.0f;
    // A quarter period starts the sine at -1, which the 1 added below brings to 0.
    const float shift = period / 4;
    return std::pow(2.0f, -10 * t) * std::sin((t - shift) * (2 * Pi) / period) + 1;
}

float InPower(float t, int power) {
    float result = 1;
    for (int i = 0; i < power; ++i)
        result *= t;
    return result;
}

float OutPower(float t, int power) {
    return 1 - InPower(1 - t, power);
}

float InOutPower(float t, int power) {
    // For the power 3, t = 0.25 gives 0.5^3 / 2 = 0.0625, and t = 0.75 gives the mirrored 0.9375.
    return t < 0.5f ? InPower(2 * t, power) / 2 : 1 - InPower(2 - 2 * t, power) / 2;
}

} // namespace

float EaseValue(Ease ease, float t) {
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1 - std::cos(t * Pi / 2);
    case Ease::OutSine:
        return std::sin(t * Pi / 2);
    case Ease::InOutSine:
        return -(std::cos(Pi * t) - 1) / 2;
    case Ease::InQuad:
        return InPower(t, 2);
    case Ease::OutQuad:
        return OutPower(t, 2);
    case Ease::InOutQuad:
        return InOutPower(t, 2);
    case Ease::InCubic:
        return InPower(t, 3);
    case Ease::OutCubic:
        return OutPower(t, 3);
    case Ease::InOutCubic:
        return InOutPower(t, 3);
    case Ease::InQuart:
        return InPower(t, 4);
    case Ease::OutQuart:
        return OutPower(t, 4);
    case Ease::InOutQuart:
        return InOutPower(t, 4);
    case Ease::InQuint:
        return InPower(t, 5);
    case Ease::OutQuint:
        return OutPower(t, 5);
    case Ease::InOutQuint:
        return InOutPower(t, 5);
    case Ease::InExpo:
        // Tends to 2^-10 rather than 0 as t nears 0, so the first step off the start is a jump of
        // about 0.001.
        return std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo:
        return 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
        return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case Ease::InCirc:
        return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
        return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
        return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - (2 - 2 * t) * (2 - 2 * t)) + 1) / 2;
    case Ease::InBack:
        return t * t * ((BackOvershoot + 1) * t - BackOvershoot);
    case Ease::OutBack: {
        // Runs from -1 to 0, which turns the InBack curve round so that it overshoots at the end.
        const float u = t - 1;
        return u * u * ((BackOvershoot + 1) * u + BackOvershoot) + 1;
    }
    case Ease::InOutBack: {
        const float u = 2 * t;
        if (u < 1)
            return u * u * ((BackInOutOvershoot + 1) * u - BackInOutOvershoot) / 2;
        const float v = u - 2;
        return (v * v * ((BackInOutOvershoot + 1) * v + BackInOutOvershoot) + 2) / 2;
    }
    case Ease::InElastic:
        return 1 - OutElastic(1 - t, ElasticPeriod);
    case Ease::OutElastic:
        return OutElastic(t, ElasticPeriod);
    case Ease::InOutElastic:
        // Each half gets its own full run from 0 to 1. At t = 0.5 the second gives (1 + 0) / 2,
        // which is where the first one ends.
        return t < 0.5f ? (1 - OutElastic(1 - 2 * t, ElasticInOutPeriod)) / 2
                        : (1 + OutElastic(2 * t - 1, ElasticInOutPeriod)) / 2;
    case Ease::InBounce:
        return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // A value outside the enum eases linearly.
    return t;
}

} // namespace Velmora
