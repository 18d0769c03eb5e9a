/*
 * Evaluates numbers and colours that are keyed over time. Curve keys must stand in time order,
 * because evaluation and insertion search them by halves; AddKey keeps that order, while the
 * factories store their two keys as given. Gradient keys are scanned from end to end instead.
 */
#include "Engine/Core/Curve.h"

namespace Velmora {

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
    // Equal times would divide by zero, so they get a flat slope. From (0, 1) to (2, 5) the slope
    // is 2, and Evaluate(1) gives 3.
    const float slope = startTime == endTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return {{{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}}};
}

AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    // The tangents stay 0, so the curve leaves and arrives flat: from (0, 0) to (1, 1), time 0.25
    // gives 0.15625.
    return {{{startTime, startValue}, {endTime, endValue}}};
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty())
        return 0;
    // NaN fails both range checks below, and the search would then return the end, which must not
    // be dereferenced.
    if (std::isnan(time))
        return time;
    if (time <= keys.front().time)
        return keys.front().value;
    if (time >= keys.back().time)
        return keys.back().value;
    // Finds the first key later than the time. The range checks above ensure that it and a key
    // before it exist, and that the span is above zero even when keys share a time.
    const auto after =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& from = *(after - 1);
    const Keyframe& to = *after;
    const float span = to.time - from.time;
    if (std::isinf(from.outTangent) || std::isinf(to.inTangent))
        return from.value;
    // Cubic Hermite: the tangents are slopes per second, so they are scaled to the span.
    const float t = (time - from.time) / span;
    const float t2 = t * t, t3 = t2 * t;
    const float h00 = 2 * t3 - 3 * t2 + 1;
    const float h10 = t3 - 2 * t2 + t;
    const float h01 = -2 * t3 + 3 * t2;
    const float h11 = t3 - t2;
    return h00 * from.value + h10 * span * from.outTangent + h01 * to.value + h11 * span * to.inTangent;
}

int AnimationCurve::AddKey(Keyframe key) {
    const auto at = std::lower_bound(keys.begin(), keys.end(), key.time,
                                     [](const Keyframe& existing, float t) { return existing.time < t; });
    if (at != keys.end() && at->time == key.time)
        return -1;
    const auto index = at - keys.begin();
    keys.insert(at, key);
    return static_cast<int>(index);
}

void AnimationCurve::SmoothTangents(int index, float weight) {
    if (index < 0 || index >= static_cast<int>(keys.size()))
        return;
    const auto i = static_cast<std::size_t>(index);
    Keyframe& key = keys[i];
    const auto slopeTo = [&](const Keyframe& other) {
        return other.time == key.time ? 0.0f : (other.value - key.value) / (other.time - key.time);
    };
    const bool hasBefore = i > 0, hasAfter = i + 1 < keys.size();
    const float before = hasBefore ? slopeTo(keys[i - 1]) : 0;
    const float after = hasAfter ? slopeTo(keys[i + 1]) : 0;
    float slope = 0;
    if (hasBefore && hasAfter) {
        // Weight -1 follows the line from the key before, 1 the line to the key after.
        const float towardsAfter = (std::clamp(weight, -1.0f, 1.0f) + 1) / 2;
        // With slopes of 2 before and 4 after, weight 0.5 becomes a share of 0.75 and gives 3.5.
        slope = before + (after - before) * towardsAfter;
    } else if (hasBefore || hasAfter) {
        // An end key has one neighbour, so the weight plays no part; a lone key becomes flat.
        slope = hasBefore ? before : after;
    }
    key.inTangent = key.outTangent = slope;
}

Color Gradient::Evaluate(float time) const {
    if (keys.empty())
        return Color::White();
    // The keys may come in any order; a walk finds the nearest on each side without sorting.
    const Key* before = nullptr;
    const Key* after = nullptr;
    for (const Key& key : keys) {
        // The strict comparison between keys lets the first listed of several at one time win, on
        // both sides.
        if (key.time <= time && (!before || key.time > before->time))
            before = &key;
        if (key.time >= time && (!after || key.time < after->time))
            after = &key;
    }
    // Before the earliest key its colour holds. A NaN time matches no key and gets the first
    // listed.
    if (!before)
        return after ? after->color : keys.front().color;
    if (!after || stepped)
        return after ? after->color : before->color;
    // A time exactly on a key finds that key on both sides, and the division below would be 0 / 0.
    if (after->time == before->time)
        return before->color;
    const float t = (time - before->time) / (after->time - before->time);
    return before->color + (after->color - before->color) * t;
}

} // namespace Velmora
