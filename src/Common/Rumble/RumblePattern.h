#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Core/Curve.h"

namespace Velmora::Common {

/// A rumble: the two motors' speeds, shaped over its duration by an overall and a per-motor envelope (normalised
/// time 0 to 1).
class RumblePattern : public Asset {
public:
    float highFrequency = 0.5f;
    float lowFrequency = 0.5f;
    /// Seconds.
    float duration = 0.2f;
    AnimationCurve curve = AnimationCurve::Constant(1);
    AnimationCurve curveHigh = AnimationCurve::Constant(1);
    AnimationCurve curveLow = AnimationCurve::Constant(1);

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Common
