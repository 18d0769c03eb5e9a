/*
 * Checks how a stat computes its value from a base and keyed modifiers, and how a holder manages
 * stats by id. Modifiers apply in ascending priority, with ties settled by their place in the
 * stat's table, so several tests pick numbers whose result reveals the order. Later tests cover
 * when the value is recomputed and announced, then the holder's lookups, resets and timed
 * modifiers, which run on game time and therefore need Advance.
 */
#include "Common/StatVariables/StatsHolder.h"
#include "Support/GameTest.h"

namespace Velmora {
namespace {

using Common::IStat;
using Common::StatModifier;
using Common::StatsHolder;
using Common::StatVariable;
using Mode = StatModifier::Mode;

using StatVariableTest = GameTest;

TEST_F(StatVariableTest, ModifiersApplyInPriorityOrderAndTiesKeepTableOrder) {
    struct Case {
        const char* name;
        std::vector<StatModifier> modifiers; // stored under keys "0", "1", ...
        float value;
    };
    // Each order gives a different number from base 10: adding 5 first gives (10 + 5) * 2 = 30,
    // multiplying first gives 10 * 2 + 5 = 25. An override discards what was applied before it, so
    // an add at priority -1 is lost and 3 remains, while an add at priority 1 gives 3 + 2 = 5.
    const Case cases[] = {
        {"none", {}, 10},
        {"add then multiply", {{Mode::Add, 0, 5}, {Mode::Multiply, 1, 2}}, 30},
        {"multiply then add", {{Mode::Add, 1, 5}, {Mode::Multiply, 0, 2}}, 25},
        {"tie: stored first applies first", {{Mode::Add, 0, 5}, {Mode::Multiply, 0, 2}}, 30},
        {"tie, other order", {{Mode::Multiply, 0, 2}, {Mode::Add, 0, 5}}, 25},
        {"override then add", {{Mode::Override, 0, 3}, {Mode::Add, 1, 2}}, 5},
        {"add before override", {{Mode::Override, 0, 3}, {Mode::Add, -1, 2}}, 3},
        {"last override wins", {{Mode::Override, 2, 7}, {Mode::Override, 1, 3}}, 7},
    };
    for (const Case& test : cases) {
        StatVariable stat(10);
        for (std::size_t i = 0; i < test.modifiers.size(); ++i)
            stat.AddModifier(std::to_string(i), test.modifiers[i]);
        EXPECT_EQ(stat.Value(), test.value) << test.name;
        // Applying the modifiers to an outside number follows the same order as the stat's own
        // value. Passing the base, 10, must therefore give the same result.
        EXPECT_EQ(stat.ApplyAsModifiers(10), test.value) << test.name;
    }
}

TEST_F(StatVariableTest, AStoredKeyTakesTheMostRecentlyFreedPlace) {
    StatVariable stat(10);
    stat.AddModifier("a", StatModifier::Additive(5));
    stat.AddModifier("b", StatModifier::Multiplicative(2));
    stat.AddModifier("c", StatModifier::Additive(1));
    EXPECT_EQ(stat.Value(), 31);                      // (10 + 5) * 2 + 1
    stat.AddModifier("a", StatModifier::Additive(0)); // replaced in place: still first
    EXPECT_EQ(stat.Value(), 21);
    stat.RemoveModifier("b");
    // With base 10 and "a" now adding 0, the second place gives (10 + 0) * 3 + 1 = 31. Appended
    // after "c" it would give (10 + 0 + 1) * 3 = 33.
    stat.AddModifier("d", StatModifier::Multiplicative(3)); // second place, before "c"
    EXPECT_EQ(stat.Value(), 31);
    stat.Reset();
    stat.AddModifier("c", StatModifier::Additive(1));
    stat.AddModifier("b", StatModifier::Multiplicative(2)); // places forgotten: appended
    // (10 + 1) * 2 = 22, in the order of storing. Had "b" kept its earlier place before "c", the
    // result would be 10 * 2 + 1 = 21.
    EXPECT_EQ(stat.Value(), 22);
}

TEST_F(StatVariableTest, KeysCompareTextByContentAndObjectsByIdentity) {
    StatVariable stat(0);
    // Equal values at different addresses, so that only identity can tell the two keys apart.
    const int first = 0, second = 0;
    stat.AddModifier(std::string("key"), StatModifier::Additive(1));
    stat.AddModifier("key", StatModifier::Additive(2));
    stat.AddModifier(&first, StatModifier::Additive(10));
    stat.AddModifier(&second, StatModifier::Additive(100));
    // The second "key" replaces the first although one is a string object and the other a literal:
    // 2 + 10 + 100. Without the replacement the sum would be 113.
    EXPECT_EQ(stat.Value(), 112);
}

TEST_F(StatVariableTest, EveryChangeRefreshesAndABadModeThrowsOnApply) {
    StatVariable stat(4);
    int refreshes = 0;
    float seen = 0;
    stat.Refreshed().Subscribe(owner, [&] { ++refreshes, seen = stat.Value(); });
    // Removing a key that is not there still counts as a change and refreshes.
    stat.RemoveModifier("absent");
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(seen, 4);
    auto shared = std::make_shared<StatModifier>(StatModifier::Additive(1));
    stat.AddModifier("shared", shared);
    shared->value = 3; // the stat keeps the object itself, and sees the edit at its next refresh
    // Still 4 + 1, because the value is cached at the last refresh. The explicit refresh below
    // makes it 4 + 3 = 7.
    EXPECT_EQ(stat.Value(), 5);
    stat.Refresh();
    EXPECT_EQ(seen, 7);
    EXPECT_EQ(refreshes, 3);
    EXPECT_THROW(stat.AddModifier("bad", StatModifier{static_cast<Mode>(3), 0, 1}), OutOfRangeError);
    // The failed AddModifier has already stored the bad modifier, so applying the modifiers again
    // throws too.
    EXPECT_THROW((void)stat.ApplyAsModifiers(1), OutOfRangeError);
}

TEST_F(StatVariableTest, HolderLooksUpStatsByIdAndRefusesDuplicates) {
    auto holder = Make<StatsHolder>();
    IStat& dash = holder->CreateStat("dash", 2);
    EXPECT_THROW(holder->CreateStat("dash", 9), ArgumentError);
    EXPECT_EQ(&(*holder)["dash"], &dash);
    EXPECT_EQ(dash.Value(), 2);
    EXPECT_THROW(holder->GetStat("jump"), MissingKeyError);
    EXPECT_THROW(holder->AddModifier("jump", "k", StatModifier::Additive(1)), MissingKeyError);
    EXPECT_THROW(holder->RemoveModifier("jump", "k"), MissingKeyError);

    // The reference to dash is used again below, so creating another stat must not move or replace
    // it.
    IStat& stamina = holder->CreateStat("stamina", 5);
    holder->AddModifier("dash", "k", StatModifier::Additive(1));
    holder->AddModifier("stamina", "k", StatModifier::Multiplicative(2));
    // Subscribed after the modifiers were added, so the count covers the reset alone: one refresh
    // from each of the two stats.
    int refreshes = 0;
    dash.Refreshed().Subscribe(owner, [&] { ++refreshes; });
    stamina.Refreshed().Subscribe(owner, [&] { ++refreshes; });
    holder->ResetAll();
    EXPECT_EQ(refreshes, 2);
    EXPECT_EQ(dash.Value(), 2);
    EXPECT_EQ(stamina.Value(), 5);
}

TEST_F(StatVariableTest, ATimedModifierRemovesWhateverItsKeyHoldsWhenTimeIsUp) {
    auto holder = Make<StatsHolder>();
    IStat& armour = holder->CreateStat("armour", 1);
    holder->AddModifier("armour", "hit", StatModifier::Additive(1), 0.5f);
    EXPECT_EQ(armour.Value(), 2);
    // Replaces the timed modifier under the same key but leaves its timer running. At 0.4 seconds
    // the value is 1 + 5 = 6; by 0.6 the timer of 0.5 has removed the replacement as well.
    holder->AddModifier("armour", "hit", StatModifier::Additive(5));
    Advance(0.4);
    EXPECT_EQ(armour.Value(), 6);
    Advance(0.2);
    EXPECT_EQ(armour.Value(), 1);
}

TEST_F(StatVariableTest, ATimedModifierStaysWhenItsHolderIsDeactivatedFirst) {
    auto holder = Make<StatsHolder>();
    IStat& armour = holder->CreateStat("armour", 1);
    holder->AddModifier("armour", "hit", StatModifier::Additive(1), 0.2f);
    // Deactivating the holder drops the pending removal, and reactivating does not bring it back.
    // Well past the 0.2 seconds the modifier still counts: 1 + 1 = 2.
    holder->GetObject().SetActive(false);
    holder->GetObject().SetActive(true);
    Advance(0.5);
    EXPECT_EQ(armour.Value(), 2);
}

} // namespace
} // namespace Velmora
