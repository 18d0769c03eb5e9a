#pragma once

#include "Engine/Core/Errors.h"
#include "Engine/Core/Random.h"

#include <memory>
#include <vector>

namespace Velmora::RilletTools {

template <class T>
class IWeightedObject {
public:
    virtual ~IWeightedObject() = default;
    virtual float Weight() const = 0;
    virtual T Value() const = 0;
};

/// A value with its weight, as authored in drop tables and reward packs.
template <class T>
struct WeightedObject : IWeightedObject<T> {
    WeightedObject() = default;
    WeightedObject(float weight, T value) : weight(weight), value(std::move(value)) {}
    float Weight() const override { return weight; }
    T Value() const override { return value; }

    float weight = 0;
    T value{};
};

/// Weighted and plain random choices on the tool library's own generator, apart from the engine's shared one so
/// that these picks do not shift other chances. Items may be weighted objects or pointers to them.
namespace RandomUtils {

/// The library's generator: made at first use in each run, from the run's seed.
RandomSource& Generator();

namespace Detail {
template <class Item>
const auto& Deref(const Item& item) {
    if constexpr (requires { item->Weight(); })
        return *item;
    else
        return item;
}
// The first position whose running weight reaches `threshold`, or `count` when none does.
template <class Weight>
std::size_t FindThreshold(std::size_t count, Weight weightAt, float threshold) {
    float running = 0;
    for (std::size_t i = 0; i < count; ++i) {
        running += weightAt(i);
        if (running >= threshold)
            return i;
    }
    return count;
}
template <class Weight>
float Threshold(std::size_t count, Weight weightAt) {
    float total = 0;
    for (std::size_t i = 0; i < count; ++i)
        total += weightAt(i);
    return static_cast<float>(Generator().NextDouble() * total);
}
} // namespace Detail

/// One value chosen by weight. With all weights zero the first is chosen; a zero weight after it never is. Throws
/// OutOfRangeError for no items.
template <class Items>
auto PickWeighted(const Items& items) {
    if (items.empty())
        throw OutOfRangeError("Cannot pick from no items");
    const auto weightAt = [&](std::size_t i) { return Detail::Deref(items[i]).Weight(); };
    const std::size_t found = Detail::FindThreshold(items.size(), weightAt, Detail::Threshold(items.size(), weightAt));
    return Detail::Deref(items[std::min(found, items.size() - 1)]).Value();
}

/// Up to `count` values of different items, each round chosen by weight among the items left.
template <class Items>
auto PickWeightedUnique(const Items& items, int count) {
    if (count > static_cast<int>(items.size()))
        throw ArgumentError("Count cannot be greater than number of items");
    std::vector<std::size_t> pool(items.size());
    for (std::size_t i = 0; i < pool.size(); ++i)
        pool[i] = i;
    std::vector<std::decay_t<decltype(Detail::Deref(items[0]).Value())>> result;
    for (int round = 0; round < count; ++round) {
        const auto weightAt = [&](std::size_t i) { return Detail::Deref(items[pool[i]]).Weight(); };
        const std::size_t found =
            Detail::FindThreshold(pool.size(), weightAt, Detail::Threshold(pool.size(), weightAt));
        if (found == pool.size())
            continue;
        result.push_back(Detail::Deref(items[pool[found]]).Value());
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(found));
    }
    return result;
}

/// A copy in random order (Fisher-Yates); the input stays as it was.
template <class T>
std::vector<T> Shuffled(const std::vector<T>& items) {
    std::vector<T> copy = items;
    for (std::size_t n = copy.size(); n-- > 1;)
        std::swap(copy[n], copy[static_cast<std::size_t>(Generator().Range(0, static_cast<int>(n) + 1))]);
    return copy;
}

} // namespace RandomUtils

} // namespace Velmora::RilletTools
