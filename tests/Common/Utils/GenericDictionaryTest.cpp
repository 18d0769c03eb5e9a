/*
 * Tests a dictionary that keeps two views of its content: a stored list of pairs, which may hold
 * repeated or null keys, and a lookup in which each key occurs once. Stored fills the list
 * directly, and the lookup is then derived from it. Later tests write through the dictionary and
 * check that both views agree. The last one takes such dictionaries through JSON and back.
 */
#include "Common/Utils/GenericDictionary.h"
#include "Engine/Content/Json.h"
#include "Engine/Content/Type.h"
#include "Support/GameTest.h"

namespace Velmora {
namespace {

using Common::GenericDictionary;
using Table = GenericDictionary<std::string, int>;

// Covers both key kinds used in content: string keys, written as a JSON object, and integer keys,
// written as a list of pairs.
struct DictionaryProbe {
    GenericDictionary<std::string, float> startingVars;
    GenericDictionary<int, std::string> dialogues;
};

} // namespace

VELMORA_TYPE(DictionaryProbe) {
    type.Field("startingVars", &DictionaryProbe::startingVars);
    type.Field("dialogues", &DictionaryProbe::dialogues);
}

namespace {

// Goes through SetStoredPairs because that path accepts repeated keys, whereas Add throws on them.
Table Stored(std::vector<Table::KeyValuePair> pairs) {
    Table table;
    table.SetStoredPairs(std::move(pairs));
    return table;
}

using GenericDictionaryTest = GameTest;

TEST_F(GenericDictionaryTest, RebuildKeepsTheFirstPairOfEachKey) {
    Table table = Stored({{"a", 1}, {"b", 2}, {"a", 3}});
    EXPECT_EQ(table.Count(), 2);
    EXPECT_EQ(table["a"], 1);
    EXPECT_TRUE(table.KeyCollision());
    // The losing pair {"a", 3} is absent from the lookup but stays in the stored list.
    EXPECT_EQ(table.StoredPairs().size(), 3u);
    table.Rebuild();
    EXPECT_EQ(table.Count(), 2);
    EXPECT_EQ(table.Keys(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(table.Values(), (std::vector<int>{1, 2}));
    table.Clear();
    EXPECT_EQ(table.Count(), 0);
    // Clearing empties the lookup but does not reset the collision flag.
    EXPECT_TRUE(table.KeyCollision());
    EXPECT_FALSE(Stored({}).KeyCollision());
}

TEST_F(GenericDictionaryTest, NullObjectKeysAreSkipped) {
    const int first = 1, second = 2;
    GenericDictionary<const int*, int> table;
    table.SetStoredPairs({{&first, 10}, {nullptr, 20}, {&second, 30}});
    // A null key counts as a collision even though no key is repeated; its pair is left out of the
    // lookup.
    EXPECT_TRUE(table.KeyCollision());
    EXPECT_EQ(table.Count(), 2);
    EXPECT_EQ(table[&second], 30);
    // Null is tolerated in stored data only: direct calls with a null key throw.
    EXPECT_THROW(table.Add(nullptr, 1), ArgumentError);
    EXPECT_THROW((void)table.ContainsKey(nullptr), ArgumentError);
}

TEST_F(GenericDictionaryTest, WritesKeepTheListInStep) {
    Table table{{"a", 1}, {"b", 2}, {"c", 3}};
    // Set overwrites a known key in its place, here at index 1, and appends an unknown one such as
    // "d".
    table.Set("b", 20);
    table.Set("d", 4);
    EXPECT_EQ(table.StoredPairs().size(), 4u);
    EXPECT_EQ(table.StoredPairs()[1].value, 20);
    EXPECT_TRUE(table.Remove("a"));
    EXPECT_FALSE(table.Remove("a"));
    table.Set("c", 30); // its position moved forward with the removal
    EXPECT_EQ(table.StoredPairs()[1].key, "c");
    EXPECT_EQ(table.StoredPairs()[1].value, 30);
    EXPECT_THROW(table.Add("b", 9), ArgumentError);
    EXPECT_EQ(table.StoredPairs().size(), 3u);
    // Removal by entry needs both key and value to match: "b" now holds 20, so asking for 3
    // removes nothing.
    EXPECT_FALSE(table.Remove(Table::Entry{"b", 3}));
    EXPECT_TRUE(table.Contains(Table::Entry{"b", 20}));
    EXPECT_TRUE(table.Remove(Table::Entry{"b", 20}));
    EXPECT_EQ(table.Keys(), (std::vector<std::string>{"c", "d"}));
    EXPECT_THROW((void)table["b"], MissingKeyError);
    int value = 7;
    EXPECT_FALSE(table.TryGetValue("b", value));
    // A failed lookup overwrites the output with the default value, so the 7 does not survive.
    EXPECT_EQ(value, 0);
}

TEST_F(GenericDictionaryTest, RemovingBesideARepeatedKeyKeepsItsFirstPairReachable) {
    Table table = Stored({{"x", 0}, {"a", 1}, {"b", 2}, {"a", 3}});
    table.Remove("x");
    // After "x" is gone the list is a:1, b:2, a:3. The write must go to the first "a" at index 0,
    // not to the repeated one at index 2.
    table.Set("a", 10);
    table.Set("b", 20);
    EXPECT_EQ(table.StoredPairs()[0].value, 10);
    EXPECT_EQ(table.StoredPairs()[1].value, 20);
    EXPECT_EQ(table.StoredPairs()[2].value, 3);
}

TEST_F(GenericDictionaryTest, CopyToChecksTheRoomLeft) {
    Table table{{"a", 1}, {"b", 2}};
    std::vector<Table::Entry> array(3);
    // Two entries copied from index 1 fill slots 1 and 2 exactly. From index 2 only one slot is
    // left, which is an ArgumentError, while a negative index is out of range.
    table.CopyTo(array, 1);
    EXPECT_EQ(array[2], (Table::Entry{"b", 2}));
    EXPECT_THROW(table.CopyTo(array, 2), ArgumentError);
    EXPECT_THROW(table.CopyTo(array, -1), OutOfRangeError);
}

TEST_F(GenericDictionaryTest, ContentReadsListsAndObjectsAndSavesSurviveUnchanged) {
    // A pair may be a two-element array or an object with Key and Value, and both forms may be
    // mixed in one list.
    const Json authored = Json::Parse(R"({"startingVars": {"speed": 2.0, "armour": 1.5},
                                          "dialogues": [[1, "first"], {"Key": 2, "Value": "second"}, [1, "again"]]})");
    const auto probe = ReadRecord<DictionaryProbe>(authored);
    EXPECT_EQ(probe.startingVars["armour"], 1.5f);
    EXPECT_EQ(probe.dialogues[1], "first");
    EXPECT_TRUE(probe.dialogues.KeyCollision());
    const Json saved = WriteValue(probe);
    const auto reloaded = ReadRecord<DictionaryProbe>(saved);
    // Compares the second save with the first, not with the authored text, because the authored
    // list mixes both pair forms.
    EXPECT_EQ(WriteValue(reloaded), saved);
    // The repeated key 1 is still stored after the round trip: saving writes the list, not the
    // lookup.
    EXPECT_EQ(reloaded.dialogues.StoredPairs().size(), 3u);
    EXPECT_EQ(reloaded.startingVars.Keys(), (std::vector<std::string>{"speed", "armour"}));
}

} // namespace
} // namespace Velmora
