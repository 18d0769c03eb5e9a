#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Random.h"

#include <algorithm>
#include <vector>

namespace Velmora::Common {

/// An authored list of options from which a random subset without repeats is drawn. Each call draws anew, from the
/// engine's generator. A game pool names T and describes the field:
///
///     class EncounterPresetPool : public PoolAsset<EncounterPreset*> {};
///     VELMORA_TYPE(EncounterPresetPool, Asset) { PoolAsset<EncounterPreset*>::DescribeFields(type); }
template <class T>
class PoolAsset : public Asset {
public:
    /// The candidates; a subclass may narrow them.
    virtual std::vector<T> GetOptions() const { return items; }

    /// Up to `amount` distinct candidates in random order.
    std::vector<T> GetRandom(int amount) const {
        std::vector<std::pair<float, T>> keyed;
        for (T& option : GetOptions())
            keyed.emplace_back(Random::Value(), std::move(option));
        std::ranges::stable_sort(keyed, {}, &std::pair<float, T>::first);
        std::vector<T> picked;
        for (std::size_t i = 0; i < keyed.size() && static_cast<int>(i) < amount; ++i)
            picked.push_back(std::move(keyed[i].second));
        return picked;
    }
    /// Throws InvalidOperationError for a pool without candidates.
    T GetRandom() const {
        std::vector<T> one = GetRandom(1);
        if (one.empty())
            throw InvalidOperationError("{} has no candidates", LogName());
        return std::move(one.front());
    }

    template <class Builder>
    static void DescribeFields(Builder& type) {
        type.Field("items", &PoolAsset::items);
    }

    std::vector<T> items;
};

} // namespace Velmora::Common
