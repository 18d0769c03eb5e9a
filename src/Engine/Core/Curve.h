#pragma once

#include "Engine/Core/Math.h"

#include <vector>

namespace Velmora {

struct Keyframe {
    float time = 0;
    float value = 0;
    /// Slopes on either side of the key. An infinite one makes a step.
    float inTangent = 0;
    float outTangent = 0;
};

/// A cubic curve through keys in time order, constant outside them, and 0 without any.
/// In content: a number, or keys as [time, value] (joined by straight lines) or [time, value, in, out].
struct AnimationCurve {
    std::vector<Keyframe> keys;

    static AnimationCurve Constant(float value) { return {{{0, value}}}; }
    static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);
    static AnimationCurve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    float Evaluate(float time) const;
    /// Returns the key's index, or -1 when there already is a key at that time.
    int AddKey(Keyframe key);
    /// Gives the key one slope: at weight 0 the mean of the lines to its neighbours, at 1 or -1 only one of them.
    void SmoothTangents(int index, float weight);
};

/// Colours over time, white without keys. In content: a colour, [[time, colour], ...] or {"stepped": true, "keys":
/// ...}.
struct Gradient {
    struct Key {
        float time = 0;
        Color color;
    };

    /// In any order.
    std::vector<Key> keys;
    /// A stepped gradient shows the colour of the next key instead of blending towards it.
    bool stepped = false;

    Color Evaluate(float time) const;
};

} // namespace Velmora
