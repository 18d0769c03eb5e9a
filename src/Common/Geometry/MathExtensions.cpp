/*
 * Implements the random, fan, rectangle and sampling helpers; they keep no state of their own, but
 * the random ones advance the engine's generator.
 */
#include "Common/Geometry/MathExtensions.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Random.h"
#include "Engine/Rendering/Camera.h"

#include <algorithm>

namespace Velmora::Common::MathExtensions {

Vec2 RotatedByRandom(Vec2 v, float range) {
    return Rotated(v, Random::Range(-range, range));
}

float RandomRotate(float range) {
    return range == 0 ? 0.0f : range * Random::Range(-1.0f, 1.0f);
}

std::vector<Vec2> CreateSpreadPattern(Vec2 base, float arc, int points) {
    if (points < 0)
        throw ArgumentError("A spread pattern cannot have {} points", points);
    // Returns early because the step below divides by points - 1.
    if (points == 1)
        return {base};
    std::vector<Vec2> directions;
    const Vec2 start = Rotated(base, -arc / 2);
    // For an arc of 90 and 3 points the start is -45 and the step 45, giving -45, 0 and 45
    // degrees. A count of 0 skips the loop and returns an empty list.
    const float step = arc / static_cast<float>(points - 1);
    for (int i = 0; i < points; ++i)
        directions.push_back(Rotated(start, step * static_cast<float>(i)));
    return directions;
}

Rect GetWorld2DOrthoCamRect(const Camera& camera) {
    return camera.ViewRect();
}

Vec2 RandomPositionInRect(const Rect& rect, float margin) {
    // The margin comes off both sides, so it has to stay within half the width and height to keep
    // the bounds in order.
    const float x = Random::Range(rect.min.x + margin, rect.max.x - margin);
    const float y = Random::Range(rect.min.y + margin, rect.max.y - margin);
    return {x, y};
}

Vec2 RandomPositionInView(const Camera& camera, float margin) {
    return RandomPositionInRect(GetWorld2DOrthoCamRect(camera), margin);
}

Rect ExpandY(const Rect& bounds, float amount, float pivot) {
    return {{bounds.min.x, bounds.min.y - pivot * amount}, {bounds.max.x, bounds.max.y + (1 - pivot) * amount}};
}

Rect ExpandYByMinValue(const Rect& bounds, float minAmount, float pivot) {
    // The pivot must lie strictly between 0 and 1, or this divides by zero. For minAmount 1 and
    // pivot 0.25 the amount is 4: the bottom sinks by 1 and the top rises by 3.
    return ExpandY(bounds, minAmount / std::min(pivot, 1 - pivot), pivot);
}

std::vector<float> ScalePattern(const AnimationCurve& curve, int size) {
    std::vector<float> values;
    for (int i = 0; i < size; ++i)
        values.push_back(curve.Evaluate(static_cast<float>(i) / static_cast<float>(size)));
    return values;
}

} // namespace Velmora::Common::MathExtensions
