/*
 * Draws rewards from packs whose slots pick among weighted options, with the ids resolved through
 * a shared pool. Since the picks are random, the tests repeat the draws and compare the outcomes
 * with the complete set of allowed ones.
 */
#include "Support/GameTest.h"

#include "Common/RandomDrops/ItemRngPack.h"
#include "VelmoraGame/PlayerItems/KeyItem.h"

#include <set>

namespace Velmora {
namespace {

using Common::ItemRngPack;
using Reward = const Common::InventoryItemBase*;

struct ItemRngPackTest : GameTest {
    // Member initialisers run before the constructor body, so both items are added before the pool
    // that names them.
    Reward a = AddAsset<Game::KeyItem>("pack-test/a", R"({"type": "KeyItem"})");
    Reward b = AddAsset<Game::KeyItem>("pack-test/b", R"({"type": "KeyItem"})");

    ItemRngPackTest() {
        AddFile("pack-test/pool.json",
                R"({"type": "ItemRngPackPool", "rewards": {"a": "pack-test/a", "b": "pack-test/b"}})");
    }
    const ItemRngPack& Pack(const std::string& name, const std::string& slots) {
        return *AddAsset<ItemRngPack>("pack-test/" + name,
                                      R"({"type": "ItemRngPack", "pool": "pack-test/pool", "slots": )" + slots + "}");
    }
};

TEST_F(ItemRngPackTest, EachSlotRepeatsOneWeightedPickAndGroupsCountAcrossSlots) {
    const ItemRngPack& pack = Pack("two-slots", R"([
        {"amount": 2, "options": [{"id": "a", "weight": 1}, {"id": "b", "weight": 3}]},
        {"amount": 1, "options": [{"id": "a", "weight": 1}]}])");
    // "a" is an option in both slots but appears once in the ids.
    EXPECT_EQ(pack.GetIds(), (std::vector<std::string>{"a", "b"}));
    std::set<std::vector<Reward>> draws;
    // "a" has a chance of 1 in 4 in the first slot, so 200 draws without it are practically
    // impossible.
    for (int i = 0; i < 200; ++i)
        draws.insert(pack.GenerateRewards());
    EXPECT_EQ(draws, (std::set<std::vector<Reward>>{{a, a, a}, {b, b, a}})) << "every draw is new, from these two";

    using Group = Common::RngPackResult<Reward>;
    for (int i = 0; i < 200; ++i) {
        const std::vector<Group> grouped = pack.GenerateRewardsGrouped();
        // If the first slot picks "a", its 2 and the 1 of the second slot merge into one group of
        // 3. Otherwise the groups keep the order of the draw.
        if (grouped.size() == 1)
            EXPECT_EQ(grouped, (std::vector<Group>{{a, 3}}));
        else
            EXPECT_EQ(grouped, (std::vector<Group>{{b, 2}, {a, 1}}));
    }
}

TEST_F(ItemRngPackTest, AZeroWeightOptionIsNotPickedAndEmptySlotsFailOrGiveNothing) {
    const ItemRngPack& weighted =
        Pack("zero", R"([{"options": [{"id": "a", "weight": 0}, {"id": "b", "weight": 1}]}])");
    // The slot names no amount, and each draw gives exactly one reward.
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(weighted.GenerateRewards(), std::vector<Reward>{b});
    EXPECT_TRUE(Pack("none", R"([{"amount": 0, "options": [{"id": "a", "weight": 1}]}])").GenerateRewards().empty());
    EXPECT_THROW(Pack("bare", R"([{"options": []}])").GenerateRewards(), OutOfRangeError);
}

TEST_F(ItemRngPackTest, AnOptionThatThePoolLacksIsReportedWhenThePackLoads) {
    // Expected before the load because the error is reported during it; no rewards are drawn here.
    ExpectError("\"c\"");
    Pack("missing", R"([{"options": [{"id": "c", "weight": 1}]}])");
}

} // namespace
} // namespace Velmora
