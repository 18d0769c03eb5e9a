#pragma once

#include "Common/NodeGraphs/GraphContext.h"
#include "Common/Utils/GenericDictionary.h"
#include "Engine/Content/Asset.h"
#include "Engine/Core/Errors.h"
#include "RilletTools/Common/RandomUtils.h"

#include <string>
#include <vector>

// Random packs draw rewards of one kind from a named pool: each slot offers weighted options (ids of the pool) and
// draws one of them `amount` times.
//
//     { "type": "ItemRngPackAsset", "pool": "packs/herb-pool",
//       "slots": [ {"amount": 2, "options": [{"id": "mint", "weight": 1}, {"id": "sage", "weight": 3}]} ] }

namespace Velmora::Common {

/// The rewards that packs name by id.
template <class T>
class RngPackPoolSetAsset : public Asset, public IIdSetSource {
public:
    GenericDictionary<std::string, T> rewards;
    std::vector<std::string> idSet;

    std::vector<std::string> GetIds() const override { return idSet; }

    template <class Builder>
    static void DescribeFields(Builder& type) {
        type.Field("rewards", &RngPackPoolSetAsset::rewards);
        type.Field("idSet", &RngPackPoolSetAsset::idSet);
    }

protected:
    /// The ids follow the rewards, as the editor keeps them.
    void OnLoaded() override {
        idSet.clear();
        for (const auto& pair : rewards)
            idSet.push_back(pair.key);
    }
};

/// The authored parts of a pack, shared by every reward type.
struct RngPackSlotOption : RilletTools::IWeightedObject<std::string> {
    std::string id;
    float weight = 0;

    float Weight() const override { return weight; }
    std::string Value() const override { return id; }
};

struct RngPackSlot {
    std::vector<RngPackSlotOption> options;
    int amount = 1;
};

/// One grouped reward of a draw.
template <class T>
struct RngPackResult {
    T result{};
    int amount = 0;
    bool operator==(const RngPackResult&) const = default;
};

/// A pack over the pool type TPool: slots resolved against the pool when the asset loads, then drawn anew on every
/// call from the tool library's random source.
template <class T, class TPool>
class RngPackAsset : public Asset, public IIdSetSource {
public:
    struct SlotOption : RilletTools::IWeightedObject<T> {
        SlotOption(T reward, float weight) : reward(std::move(reward)), weight(weight) {}
        T reward;
        float weight;
        float Weight() const override { return weight; }
        T Value() const override { return reward; }
    };
    /// A slot with its options resolved against the pool.
    struct RngPackSlotInstance {
        std::vector<SlotOption> options;
        int amount = 1;
    };
    /// The resolved slots, in the asset's slot order.
    struct RngPackGenerator {
        std::vector<RngPackSlotInstance> slots;
    };

    RngPackGenerator rewardSet;
    const TPool* pool = nullptr;
    std::vector<RngPackSlot> slots;

    std::vector<std::string> GetIds() const override { return pool ? pool->idSet : std::vector<std::string>{}; }

    /// One draw, in slot order. Throws OutOfRangeError for a slot without options.
    std::vector<T> GenerateRewards() const {
        std::vector<T> rewards;
        for (const RngPackSlotInstance& slot : rewardSet.slots) {
            const T picked = RilletTools::RandomUtils::PickWeighted(slot.options);
            for (int i = 0; i < slot.amount; ++i)
                rewards.push_back(picked);
        }
        return rewards;
    }

    /// One draw, equal rewards grouped in the order of their first appearance.
    std::vector<RngPackResult<T>> GenerateRewardsGrouped() const {
        std::vector<RngPackResult<T>> grouped;
        for (const T& reward : GenerateRewards()) {
            auto found = std::find_if(grouped.begin(), grouped.end(),
                                      [&](const RngPackResult<T>& group) { return group.result == reward; });
            if (found == grouped.end())
                grouped.push_back({reward, 1});
            else
                ++found->amount;
        }
        return grouped;
    }

    template <class Builder>
    static void DescribeFields(Builder& type) {
        type.Field("pool", &RngPackAsset::pool);
        type.Field("slots", &RngPackAsset::slots);
    }

protected:
    /// Throws MissingKeyError for an option id that the pool lacks.
    void OnLoaded() override { Resolve(); }

private:
    void Resolve() {
        rewardSet.slots.clear();
        for (const RngPackSlot& slot : slots) {
            RngPackSlotInstance instance{.options = {}, .amount = slot.amount};
            for (const RngPackSlotOption& option : slot.options)
                instance.options.emplace_back(pool->rewards[option.id], option.weight);
            rewardSet.slots.push_back(std::move(instance));
        }
    }
};

} // namespace Velmora::Common
