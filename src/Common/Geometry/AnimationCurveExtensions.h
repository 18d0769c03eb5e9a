#pragma once

#include "Engine/Core/Curve.h"

#include <vector>

/// Slope, derivative curve and integral of a keyed curve: dashes turn an authored position curve into a speed curve
/// with them.
namespace Velmora::Common::AnimationCurveExtensions {

/// Half the step of the central difference. Curves evaluate in 32-bit floats, whose rounding near 1 is about 6e-8;
/// a step of a millionth would leave noise of a few hundredths in every slope, while this one keeps the rounding
/// noise near 1e-4 and the difference's own error, for cubic keys, below that.
inline constexpr float Delta = 1e-3f;

/// The slope at x, the two sample points kept within the first and last keys' times. Throws InvalidOperationError
/// for a curve without keys.
float Differentiate(const AnimationCurve& curve, float x);
/// The slope at x, the sample points kept within [xMin, xMax]; undefined when the two are equal.
float Differentiate(const AnimationCurve& curve, float x, float xMin, float xMax);
/// The slopes at i / resolution for i from 0 to resolution - 1.
std::vector<float> GetPointSlopes(const AnimationCurve& curve, int resolution);
/// A curve of the slopes, its points simplified within `smoothing` (none at 0) and its keys smoothed.
AnimationCurve Derivative(const AnimationCurve& curve, int resolution = 100, float smoothing = 0.05f);
/// The trapezoid rule over `sliceCount` slices.
float Integrate(const AnimationCurve& curve, float xStart = 0, float xEnd = 1, int sliceCount = 100);

} // namespace Velmora::Common::AnimationCurveExtensions
