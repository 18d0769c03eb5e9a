/*
 * Works out slopes, a derivative curve and an integral purely by evaluating the curve at sample
 * points. Derivative takes its slopes from GetPointSlopes, which calls Differentiate once per
 * sample. Both sample from 0 up to but not including 1, whatever times the keys span.
 */
#include "Common/Geometry/AnimationCurveExtensions.h"

#include "Engine/Core/Errors.h"

namespace Velmora::Common::AnimationCurveExtensions {

float Differentiate(const AnimationCurve& curve, float x) {
    if (curve.keys.empty())
        throw InvalidOperationError("A curve without keys has no slope");
    return Differentiate(curve, x, curve.keys.front().time, curve.keys.back().time);
}

float Differentiate(const AnimationCurve& curve, float x, float xMin, float xMax) {
    // At the edge the difference turns one-sided: for x = 0 and xMin = 0 the samples are 0 and
    // 0.001, and the divisor is that real gap of 0.001, not 0.002.
    const float x0 = std::max(x - Delta, xMin);
    const float x1 = std::min(x + Delta, xMax);
    return (curve.Evaluate(x1) - curve.Evaluate(x0)) / (x1 - x0);
}

std::vector<float> GetPointSlopes(const AnimationCurve& curve, int resolution) {
    std::vector<float> slopes;
    for (int i = 0; i < resolution; ++i)
        slopes.push_back(Differentiate(curve, static_cast<float>(i) / static_cast<float>(resolution)));
    return slopes;
}

AnimationCurve Derivative(const AnimationCurve& curve, int resolution, float smoothing) {
    const std::vector<float> slopes = GetPointSlopes(curve, resolution);
    std::vector<Vec2> points;
    for (int i = 0; i < resolution; ++i)
        points.emplace_back(static_cast<float>(i) / static_cast<float>(resolution),
                            slopes[static_cast<std::size_t>(i)]);
    if (smoothing > 0)
        points = SimplifyLine(points, smoothing);
    AnimationCurve derivative;
    for (const Vec2& point : points)
        derivative.AddKey({point.x, point.y});
    // A separate pass, so no key is smoothed while its neighbours are still being added.
    for (int i = 0; i < static_cast<int>(derivative.keys.size()); ++i)
        derivative.SmoothTangents(i, 0);
    return derivative;
}

float Integrate(const AnimationCurve& curve, float xStart, float xEnd, int sliceCount) {
    // Needs at least one slice. From 0 to 1 in 4 slices h is 0.25: the ends count half, and 0.25,
    // 0.5 and 0.75 count fully.
    const float h = (xEnd - xStart) / static_cast<float>(sliceCount);
    float sum = (curve.Evaluate(xStart) + curve.Evaluate(xEnd)) / 2;
    for (int i = 1; i < sliceCount; ++i)
        sum += curve.Evaluate(xStart + h * static_cast<float>(i));
    return h * sum;
}

} // namespace Velmora::Common::AnimationCurveExtensions
