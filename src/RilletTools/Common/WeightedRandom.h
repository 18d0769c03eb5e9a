#pragma once

#include "Engine/Core/Errors.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Random.h"

#include <functional>
#include <vector>

namespace Velmora::RilletTools {

/// A table of values with cumulative bounds, built once; a draw takes the first value whose bound is above a
/// uniform number in [0, 1] of the engine's generator. The last value's bound is infinite, so it takes whatever
/// share the others leave. Weights are not checked: all zero weights make every draw the last value.
template <class T>
class WeightedRandom {
public:
    struct Entry {
        float factor = 0;
        T value{};
    };

    WeightedRandom() = default;
    /// Weights beyond the values count towards the sum; fewer weights than values throw OutOfRangeError.
    WeightedRandom(const std::vector<T>& values, const std::vector<float>& factors) {
        if (factors.size() < values.size())
            throw OutOfRangeError("{} values have only {} weights", values.size(), factors.size());
        float sum = 0;
        for (float factor : factors)
            sum += factor;
        float running = 0;
        for (std::size_t i = 0; i < values.size(); ++i) {
            running += factors[i] / sum;
            entries_.push_back({running, values[i]});
        }
        if (!entries_.empty())
            entries_.back().factor = Infinity;
    }

    static WeightedRandom FromArrays(const std::vector<T>& values, const std::vector<float>& factors) {
        return {values, factors};
    }
    static WeightedRandom FromGetter(const std::vector<T>& values, const std::function<float(const T&)>& factor) {
        std::vector<float> factors;
        for (const T& value : values)
            factors.push_back(factor(value));
        return {values, factors};
    }
    template <class Source, class ToValue, class ToFactor>
    static WeightedRandom FromGetters(const std::vector<Source>& sources, ToValue toValue, ToFactor toFactor) {
        std::vector<T> values;
        std::vector<float> factors;
        for (const Source& source : sources) {
            values.push_back(toValue(source));
            factors.push_back(toFactor(source));
        }
        return {values, factors};
    }
    static WeightedRandom FromTuples(const std::vector<std::pair<T, float>>& pairs) {
        std::vector<T> values;
        std::vector<float> factors;
        for (const auto& [value, factor] : pairs) {
            values.push_back(value);
            factors.push_back(factor);
        }
        return {values, factors};
    }
    /// Every value of group i weighs the whole factor of group i.
    static WeightedRandom FromGroupArrays(const std::vector<std::vector<T>>& groups,
                                          const std::vector<float>& factors) {
        if (factors.size() < groups.size())
            throw OutOfRangeError("{} groups have only {} weights", groups.size(), factors.size());
        std::vector<T> values;
        std::vector<float> weights;
        for (std::size_t i = 0; i < groups.size(); ++i)
            for (const T& value : groups[i]) {
                values.push_back(value);
                weights.push_back(factors[i]);
            }
        return {values, weights};
    }

    /// Throws InvalidOperationError for an empty table.
    const T& GetNew() const {
        const float r = Random::Value();
        for (const Entry& entry : entries_)
            if (entry.factor > r)
                return entry.value;
        throw InvalidOperationError("The weighted table has no matching element");
    }
    std::vector<T> AllItems() const {
        std::vector<T> values;
        for (const Entry& entry : entries_)
            values.push_back(entry.value);
        return values;
    }
    const std::vector<Entry>& Entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

/// Packs of cards drawn by rarity: each card of a pack picks a rarity by weight, then each rarity gives that many of
/// its cards, shuffled and without repeats, so a pack may hold fewer cards than asked. Cards come grouped by rarity.
template <class T>
class BoosterRandom {
public:
    struct Rarity {
        std::vector<T> cards;
        int tempCount = 0;
    };

    BoosterRandom(const std::vector<std::vector<T>>& cardsByRarity, const std::vector<float>& weights) {
        std::vector<std::size_t> indices;
        for (const auto& cards : cardsByRarity) {
            indices.push_back(rarities_.size());
            rarities_.push_back({cards, 0});
        }
        pool_ = WeightedRandom<std::size_t>(indices, weights);
    }

    std::vector<T> GenerateBooster(int count) {
        for (int i = 0; i < count; ++i)
            ++rarities_[pool_.GetNew()].tempCount;
        std::vector<T> pack;
        for (std::size_t index : pool_.AllItems()) {
            Rarity& rarity = rarities_[index];
            std::vector<std::pair<float, std::size_t>> keyed;
            for (std::size_t card = 0; card < rarity.cards.size(); ++card)
                keyed.emplace_back(Random::Value(), card);
            std::ranges::stable_sort(keyed, {}, &std::pair<float, std::size_t>::first);
            for (std::size_t i = 0; i < keyed.size() && static_cast<int>(i) < rarity.tempCount; ++i)
                pack.push_back(rarity.cards[keyed[i].second]);
        }
        for (Rarity& rarity : rarities_)
            rarity.tempCount = 0;
        return pack;
    }

private:
    std::vector<Rarity> rarities_;
    WeightedRandom<std::size_t> pool_;
};

} // namespace Velmora::RilletTools
