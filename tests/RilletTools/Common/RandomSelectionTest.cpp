/*
 * Checks weighted tables, direct weighted picks, shuffles and booster packs. Tables are tested in
 * two ways: their stored bounds are compared exactly, and their draws are tallied against the
 * shares those bounds imply. Where a result is random, the tests repeat it and check either a rule
 * that holds for every outcome or a wide margin around the expected count.
 */
#include "RilletTools/Common/RandomUtils.h"
#include "RilletTools/Common/WeightedRandom.h"
#include "Support/GameTest.h"

#include <cmath>
#include <map>
#include <set>

namespace Velmora {
namespace {

using namespace RilletTools;

constexpr int Draws = 400;

// Calls `draw` Draws times and counts the results by name. A name that was not drawn has no entry,
// so count() gives 0 for it.
template <class Draw>
std::map<std::string, int> Tally(Draw draw) {
    std::map<std::string, int> counts;
    for (int i = 0; i < Draws; ++i)
        ++counts[draw()];
    return counts;
}

using RandomSelectionTest = GameTest;

TEST_F(RandomSelectionTest, TableBoundsAreRunningSharesEndingInInfinity) {
    struct Case {
        std::vector<std::string> values;
        std::vector<float> weights;
        std::vector<float> bounds;
    };
    const float nan = std::nanf("");
    // A bound is the sum of the weights so far divided by the total, and the last one is replaced
    // by Infinity. Weights 1, 0, 1 give 1/2, 1/2, Infinity, so "b" has an empty share. A surplus
    // weight still counts in the total: 1, 1, 2 for two values gives 1/4. Two zeros give 0/0,
    // which is NaN.
    const Case cases[] = {
        {{"a", "b", "c"}, {1, 0, 1}, {0.5f, 0.5f, Infinity}},
        {{"a", "b"}, {1, 1, 2}, {0.25f, Infinity}},
        {{"a", "b"}, {0, 0}, {nan, Infinity}},
        {{"a"}, {0}, {Infinity}},
    };
    for (const Case& test : cases) {
        const auto table = WeightedRandom<std::string>::FromArrays(test.values, test.weights);
        // Stops the test on a wrong size, because the loop below indexes the entries by the
        // expected bounds.
        ASSERT_EQ(table.Entries().size(), test.bounds.size());
        // NaN is unequal even to itself, so it needs its own check.
        for (std::size_t i = 0; i < test.bounds.size(); ++i)
            if (std::isnan(test.bounds[i]))
                EXPECT_TRUE(std::isnan(table.Entries()[i].factor));
            else
                EXPECT_EQ(table.Entries()[i].factor, test.bounds[i]);
    }
    // Too few weights throw, whereas the surplus weight above is accepted.
    EXPECT_THROW(WeightedRandom<std::string>({"a", "b"}, {1}), OutOfRangeError);
    EXPECT_THROW(WeightedRandom<std::string>().GetNew(), InvalidOperationError);
}

TEST_F(RandomSelectionTest, EveryFactoryBuildsTheTableOfItsValuesAndWeights) {
    using Table = WeightedRandom<std::string>;
    const auto boundsOf = [](const Table& table) {
        std::vector<std::pair<std::string, float>> bounds;
        for (const auto& entry : table.Entries())
            bounds.emplace_back(entry.value, entry.factor);
        return bounds;
    };
    // The total is 7, so the bounds are 1/7, 3/7 and Infinity.
    const auto expected = boundsOf(Table::FromArrays({"a", "bb", "cccc"}, {1, 2, 4}));
    const std::vector<std::string> values{"a", "bb", "cccc"};
    // The lengths 1, 2 and 4 are the weights used above, so the getter has to give the same table.
    const auto byLength = [](const std::string& value) { return static_cast<float>(value.size()); };
    EXPECT_EQ(boundsOf(Table::FromGetter(values, byLength)), expected);
    EXPECT_EQ(boundsOf(Table::FromGetters(
                  values, [](const std::string& value) { return value; }, byLength)),
              expected);
    EXPECT_EQ(boundsOf(Table::FromTuples({{"a", 1}, {"bb", 2}, {"cccc", 4}})), expected);
    // With one value in a group, the group's weight is simply that value's weight.
    EXPECT_EQ(boundsOf(Table::FromGroupArrays({{"a"}, {"bb"}, {"cccc"}}, {1, 2, 4})), expected);
}

TEST_F(RandomSelectionTest, TableDrawsFollowTheBounds) {
    const auto skipping = WeightedRandom<std::string>({"a", "b", "c"}, {1, 0, 1});
    EXPECT_EQ(Tally([&] { return skipping.GetNew(); }).count("b"), 0u);
    // No draw compares as below a NaN bound, so all of them fall through to the last entry.
    const auto zero = WeightedRandom<std::string>({"a", "b"}, {0, 0});
    EXPECT_EQ(Tally([&] { return zero.GetNew(); })["b"], Draws);
    // "a" has 1/4 and "b" takes the rest, about 300 of 400 draws; the limits are 260 and 340.
    const auto surplus = WeightedRandom<std::string>({"a", "b"}, {1, 1, 2});
    const int b = Tally([&] { return surplus.GetNew(); })["b"];
    EXPECT_GT(b, Draws * 0.65);
    EXPECT_LT(b, Draws * 0.85);
    // A group's weight goes to each of its members undivided. Three values of weight 1 give 1/3
    // and 2/3; splitting the first group's weight would give 1/4 and 1/2.
    const auto groups = WeightedRandom<std::string>::FromGroupArrays({{"a", "b"}, {"c"}}, {1, 1});
    EXPECT_EQ(groups.AllItems(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_FLOAT_EQ(groups.Entries()[0].factor, 1.0f / 3);
    EXPECT_FLOAT_EQ(groups.Entries()[1].factor, 2.0f / 3);
}

TEST_F(RandomSelectionTest, WeightedPicksSkipZeroWeightsAfterTheFirst) {
    using Item = WeightedObject<std::string>;
    const std::vector<Item> skipping{{1, "a"}, {0, "b"}, {1, "c"}};
    EXPECT_EQ(Tally([&] { return RandomUtils::PickWeighted(skipping); }).count("b"), 0u);
    // When all weights are zero the first item wins here, unlike the table, which gives the last.
    const std::vector<Item> zero{{0, "a"}, {0, "b"}};
    EXPECT_EQ(Tally([&] { return RandomUtils::PickWeighted(zero); })["a"], Draws);
    // These point into `skipping`, which has to outlive them. "b" weighs 0, so "c" has the whole
    // weight.
    const std::vector<const IWeightedObject<std::string>*> pointers{&skipping[1], &skipping[2]};
    EXPECT_EQ(RandomUtils::PickWeighted(pointers), "c");
    EXPECT_THROW(RandomUtils::PickWeighted(std::vector<Item>{}), OutOfRangeError);
}

TEST_F(RandomSelectionTest, UniquePicksNeverRepeatAnItem) {
    using Item = WeightedObject<std::string>;
    const std::vector<Item> items{{5, "a"}, {1, "b"}, {1, "c"}};
    const auto all = RandomUtils::PickWeightedUnique(items, 3);
    EXPECT_EQ(std::set<std::string>(all.begin(), all.end()), (std::set<std::string>{"a", "b", "c"}));
    // "a" has 5 of 7 parts, so it should come first in about 286 of 400 draws, well above the 200
    // asked for.
    EXPECT_GT(Tally([&] { return RandomUtils::PickWeightedUnique(items, 3)[0]; })["a"], Draws / 2);
    EXPECT_TRUE(RandomUtils::PickWeightedUnique(items, 0).empty());
    try {
        RandomUtils::PickWeightedUnique(items, 4);
        // Reached if nothing was thrown. The try block is there so that the message can be checked
        // too.
        ADD_FAILURE();
    } catch (const ArgumentError& error) {
        EXPECT_STREQ(error.what(), "Count cannot be greater than number of items");
    }
}

TEST_F(RandomSelectionTest, ShufflingCopiesAndKeepsTheElements) {
    EXPECT_TRUE(RandomUtils::Shuffled(std::vector<int>{}).empty());
    EXPECT_EQ(RandomUtils::Shuffled(std::vector<int>{7}), std::vector<int>{7});
    const std::vector<int> items{1, 2, 3, 4};
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 200; ++i) {
        auto shuffled = RandomUtils::Shuffled(items);
        // The order is recorded before the sort below, which would otherwise turn them all into
        // one.
        orders.insert(shuffled);
        std::ranges::sort(shuffled);
        EXPECT_EQ(shuffled, items);
    }
    // Four items have 4! = 24 orders, and all of them must turn up.
    EXPECT_EQ(orders.size(), 24u);
}

TEST_F(RandomSelectionTest, BoostersGroupCardsByRarityWithoutRepeats) {
    // All the weight lies on the first rarity, which has two cards. A pack of 5 therefore ends at
    // two: no card repeats, and the other rarity does not fill the gap.
    BoosterRandom<std::string> always({{"r1", "r2"}, {"c1", "c2", "c3"}}, {1, 0});
    const auto pack = always.GenerateBooster(5);
    EXPECT_EQ(std::set<std::string>(pack.begin(), pack.end()), (std::set<std::string>{"r1", "r2"}));
    BoosterRandom<std::string> mixed({{"r1", "r2"}, {"c1", "c2", "c3", "c4", "c5", "c6"}}, {1, 1});
    for (int i = 0; i < 50; ++i) {
        const auto cards = mixed.GenerateBooster(5);
        // A pack may be short when a rarity runs out of cards, so 5 is a ceiling.
        EXPECT_LE(cards.size(), 5u);
        EXPECT_EQ(std::set<std::string>(cards.begin(), cards.end()).size(), cards.size());
        // Cards of the first rarity stand before those of the second, whatever order they were
        // drawn in.
        EXPECT_TRUE(std::ranges::is_partitioned(cards, [](const std::string& card) { return card[0] == 'r'; }));
    }
}

} // namespace
} // namespace Velmora
