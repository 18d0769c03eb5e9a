/*
 * Checks counts, events, saving, loading and resetting for a single Inventory and for an
 * InventorySet. Three small item classes serve as contents: a plain key, a charm that records the
 * hooks it receives, and a parcel that adds further items while it is being added itself. The
 * fixture registers key and charm as assets, plus the InventoryItemRefs table through which a load
 * turns saved ids back into items.
 */
#include "Support/GameTest.h"

#include "Common/ItemSystem/Inventory.h"
#include "Common/ItemSystem/InventoryItemBase.h"
#include "Engine/Content/Content.h"
#include "Engine/Content/Type.h"

namespace Velmora {

/// A collectable of the "keys" inventory.
class InventoryTestKey : public Common::InventoryItemBase {
public:
    // The id by which a set's GetInventoryFor finds the inventory for this item.
    std::string InventoryID() const override { return "keys"; }
};

VELMORA_TYPE(InventoryTestKey, Common::InventoryItemBase) {}

/// Counts what its inventory tells it, and re-applies itself after a load.
class InventoryTestCharm : public Common::InventoryItemBase, public Common::ILoadEffectItem {
public:
    std::string InventoryID() const override { return "keys"; }
    void OnGameLoaded(int amount) const override { loaded.push_back(amount); }
    void OnCleanup(int amount) const override { cleaned.push_back(amount); }

    // The hooks are const, so the records they write have to be mutable. Values pile up during a
    // test until it clears them.
    mutable std::vector<int> loaded;
    mutable std::vector<int> cleaned;
};

VELMORA_TYPE(InventoryTestCharm, Common::InventoryItemBase) {}

/// A parcel in "keys" that adds its contents to its own inventory when acquired.
class InventoryTestParcel : public Common::InventoryItemBase {
public:
    std::string InventoryID() const override { return "keys"; }
    // Runs while the parcel's own Add is still under way, so these calls re-enter the same
    // inventory. The amount is ignored: one of each content is added, even for two parcels.
    void OnAcquired(int) const override {
        for (const auto& content : contents)
            into->Add(*content, 1);
    }

    // Not owned; it has to be set before a parcel with contents is added, since the loop
    // dereferences it.
    Common::Inventory* into = nullptr;
    std::vector<std::unique_ptr<InventoryTestKey>> contents;
};

namespace {

using Common::Inventory;
using Common::InventoryEventArgs;
using Common::InventorySet;

struct InventoryTest : GameTest {
    InventoryTest() {
        AddFile("items/inv-key.json", R"({"type": "InventoryTestKey", "_id": "inv-key"})");
        AddFile("items/inv-charm.json", R"({"type": "InventoryTestCharm", "_id": "inv-charm"})");
        AddFile("items/inv-refs.json", R"({"type": "InventoryItemRefs",
                                           "allItems": {"inv-key": "items/inv-key", "inv-charm": "items/inv-charm"}})");
    }
    const InventoryTestKey& Key() { return *Content::Load<InventoryTestKey>("items/inv-key"); }
    const InventoryTestCharm& Charm() { return *Content::Load<InventoryTestCharm>("items/inv-charm"); }
    const Common::InventoryItemRefs& Refs() { return *Content::Load<Common::InventoryItemRefs>("items/inv-refs"); }
};

TEST_F(InventoryTest, CountsKnowThreeStatesAndAreNeverClamped) {
    Inventory keys("keys");
    std::vector<InventoryEventArgs> picked;
    keys.ItemPickedUp.Subscribe(owner, [&](const InventoryEventArgs& change) { picked.push_back(change); });
    EXPECT_EQ(keys.GetItemCount(Key()), -1) << "never collected";
    keys.Add(Key(), 0);
    EXPECT_EQ(keys.GetItemCount(Key()), 0);
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_TRUE(picked[0].wasFirstPickup) << "an amount of 0 still makes the entry";
    EXPECT_FALSE(keys.HasItem(Key()));
    EXPECT_TRUE(keys.WasEverCollected(Key()));

    keys.Add(Key(), 1);
    EXPECT_FALSE(picked[1].wasFirstPickup);
    // 0 + 1 - 3 = -2: overspending goes below zero and keeps the entry. A negative count therefore
    // does not prove that an item is unknown; WasEverCollected does.
    keys.Spend(Key(), 3);
    EXPECT_EQ(keys.GetItemCount(Key()), -2);
    EXPECT_TRUE(keys.WasEverCollected(Key()));
}

TEST_F(InventoryTest, ASavedSetComesBackAndRefusesWhatItCannotPlace) {
    InventorySet set({.inventoryIds = {"keys", "materials"}});
    set.GetInventoryFor(Key()).Add(Key(), 2);
    const InventorySet::SaveData saved = set.GetSaveData();
    EXPECT_EQ(saved.inventories.size(), 2u) << "the default inventory is not saved";

    InventorySet loaded({.inventoryIds = {"keys", "materials"}});
    loaded.LoadSaveData(saved, Refs());
    EXPECT_EQ(loaded.GetInventory("keys").GetItemCount(Key()), 2);

    // The nested braces read as an inventory id, then its list of item ids and amounts. Each
    // record breaks a single rule, so the error type shows which check refused it.
    EXPECT_THROW(loaded.LoadSaveData({{{"idols", {}}}}, Refs()), MissingKeyError) << "an unknown inventory";
    EXPECT_THROW(loaded.LoadSaveData({{{"keys", {{{"lost-key", 1}}}}}}, Refs()), MissingKeyError) << "an unknown item";
    EXPECT_THROW(loaded.LoadSaveData({{{"keys", {{{"inv-key", 1}, {"inv-key", 2}}}}}}, Refs()), DuplicateKeyError)
        << "an item saved twice";
    EXPECT_THROW(loaded.GetInventory("idols"), MissingKeyError);
}

TEST_F(InventoryTest, ALoadRaisesNoEventAndReappliesOnlyHeldItemsWithTheirCount) {
    Inventory keys("keys");
    int events = 0;
    keys.ItemAmountChanged.Subscribe(owner, [&](const InventoryEventArgs&) { ++events; });
    // The charm is an ILoadEffectItem and is told its 3. The subscription is made before the load,
    // so an event raised on the way would be counted.
    keys.Load({{{"inv-charm", 3}, {"inv-key", 0}}}, Refs());
    EXPECT_EQ(events, 0);
    EXPECT_EQ(Charm().loaded, std::vector<int>{3});
    EXPECT_EQ(keys.AllItems(), (std::vector<const Common::InventoryItemBase*>{&Charm(), &Key()}))
        << "entries keep the record's order";

    Charm().loaded.clear();
    // The key is left out of this record, so it goes back to -1, never collected, and not to 0.
    keys.Load({{{"inv-charm", 0}}}, Refs());
    EXPECT_TRUE(Charm().loaded.empty()) << "a known item that is not held re-applies nothing";
    EXPECT_EQ(keys.GetItemCount(Key()), -1) << "a load replaces the whole table";
}

TEST_F(InventoryTest, AResetTellsEachItemItsCountAndSparesTheDefaultInventory) {
    InventorySet set({.inventoryIds = {"keys"}});
    Inventory& keys = set.GetInventory("keys");
    keys.Add(Charm(), 2);
    // 2 - 5 leaves the charm at -3, and that is the figure OnCleanup receives.
    keys.Spend(Charm(), 5);
    set.GetInventory("").Add(Key(), 1);
    set.Reset();
    EXPECT_EQ(Charm().cleaned, std::vector<int>{-3}) << "the count as it stands, negative or not";
    EXPECT_FALSE(keys.WasEverCollected(Charm()));
    EXPECT_EQ(set.GetInventory("").GetItemCount(Key()), 1);
    EXPECT_THROW(InventorySet({.inventoryIds = {"keys", "keys"}}), DuplicateKeyError) << "an id listed twice";
}

TEST_F(InventoryTest, AnItemThatAddsToItsOwnInventoryStillReportsItsOwnCount) {
    Inventory keys("keys");
    InventoryTestParcel parcel;
    parcel.into = &keys;
    // Each content is an object of its own and makes its own entry, so the table grows by 16 while
    // the parcel is being added. A reference to the parcel's entry held across OnAcquired would
    // have to survive that growth.
    for (int i = 0; i < 16; ++i)
        parcel.contents.push_back(std::make_unique<InventoryTestKey>());
    std::vector<InventoryEventArgs> picked;
    keys.ItemPickedUp.Subscribe(owner, [&](const InventoryEventArgs& change) { picked.push_back(change); });
    keys.Add(parcel, 2);
    ASSERT_EQ(picked.size(), 17u);
    EXPECT_EQ(picked.back().item, &parcel) << "the parcel's own events come after its contents'";
    EXPECT_EQ(picked.back().finalBalance, 2);
    EXPECT_EQ(keys.GetItemCount(parcel), 2);
    EXPECT_EQ(keys.AllItems().size(), 17u);
}

} // namespace
} // namespace Velmora
