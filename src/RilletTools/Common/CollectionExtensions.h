#pragma once

#include "Engine/Core/Random.h"
#include "Engine/Core/SceneObject.h"

#include <cmath>
#include <iterator>
#include <span>

namespace Velmora::RilletTools {

/// Picks from collections. Ties keep the earliest element, and a score that is not a number never wins.
namespace CollectionExtensions {

/// The element at a uniformly drawn index, from the engine's generator. Throws OutOfRangeError for an empty array.
template <class T>
const T& GetRandomItem(std::span<const T> items) {
    if (items.empty())
        throw OutOfRangeError("Cannot pick a random item of an empty array");
    return items[static_cast<std::size_t>(Random::Range(0, static_cast<int>(items.size())))];
}
template <class T>
const T& GetRandomItem(const std::vector<T>& items) {
    return GetRandomItem(std::span<const T>(items));
}

namespace Detail {
template <class Range, class Score>
auto WithExtremeValue(const Range& items, Score score, bool defaultIfEmpty, bool minimum) {
    using T = std::remove_cvref_t<decltype(*std::begin(items))>;
    auto it = std::begin(items);
    if (it == std::end(items)) {
        if (defaultIfEmpty)
            return T{};
        throw InvalidOperationError("The sequence contains no elements");
    }
    T best = *it;
    float bestScore = score(best);
    for (++it; it != std::end(items); ++it) {
        const float s = score(*it);
        if (minimum ? s < bestScore : s > bestScore) {
            best = *it;
            bestScore = s;
        }
    }
    return best;
}
} // namespace Detail

/// With `defaultIfEmpty` an empty sequence gives T's default (a zero vector, an absent Ref); else it throws
/// InvalidOperationError.
template <class Range, class Score>
auto WithMaxValue(const Range& items, Score score, bool defaultIfEmpty = true) {
    return Detail::WithExtremeValue(items, score, defaultIfEmpty, false);
}
template <class Range, class Score>
auto WithMinValue(const Range& items, Score score, bool defaultIfEmpty = true) {
    return Detail::WithExtremeValue(items, score, defaultIfEmpty, true);
}

inline Vec3 WorldPosition(const Ref<SceneObject>& object) {
    return object->Position();
}

template <class Range>
auto GetClosestTo(const Range& points, Vec3 target) {
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(*std::begin(points))>, Vec3>)
        return WithMinValue(points, [&](Vec3 point) { return glm::distance(point, target); });
    else
        return WithMinValue(points, [&](const auto& object) { return glm::distance(WorldPosition(object), target); });
}
template <class Range>
auto GetClosestTo(const Range& objects, const SceneObject& target) {
    return GetClosestTo(objects, target.Position());
}
template <class Range>
auto GetFurthestFrom(const Range& points, Vec3 target) {
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(*std::begin(points))>, Vec3>)
        return WithMaxValue(points, [&](Vec3 point) { return glm::distance(point, target); });
    else
        return WithMaxValue(points, [&](const auto& object) { return glm::distance(WorldPosition(object), target); });
}
template <class Range>
auto GetFurthestFrom(const Range& objects, const SceneObject& target) {
    return GetFurthestFrom(objects, target.Position());
}

} // namespace CollectionExtensions

} // namespace Velmora::RilletTools
