/*
 * Checks a wardrobe in which equipped items take up slots by their cost. An Inventory decides what
 * is owned, and CharmWardrobe logs the equip and unequip hooks as +id and -id. The tests equip,
 * reset, save, load and unlock through a wardrobe built over the fixture's charms. EntryFor and
 * SlotTestPebble exercise the IWardrobe side, where a list entry first has to be resolved to a
 * charm.
 */
#include "Support/GameTest.h"

#include "Common/ItemSystem/SlotWardrobe.h"
#include "Engine/Content/Content.h"
#include "Engine/Content/Type.h"

namespace Velmora {

/// A charm that costs what its content says, kept in "charms".
class SlotTestCharm : public Common::InventoryItemBase, public Common::ISlotCostItem {
public:
    std::int32_t cost = 1;
    std::string InventoryID() const override { return "charms"; }
    int SlotCost() const override { return cost; }

private:
    VELMORA_DESCRIBED;
};

/// Something else kept in "charms".
class SlotTestPebble : public Common::InventoryItemBase {
public:
    std::string InventoryID() const override { return "charms"; }
};

VELMORA_TYPE(SlotTestCharm, Common::InventoryItemBase) {
    // Ties the JSON key to the member, which lets the fixture give each charm its own cost.
    type.Field("cost", &SlotTestCharm::cost);
}
VELMORA_TYPE(SlotTestPebble, Common::InventoryItemBase) {}

namespace {

/// A list entry that stands for an item through its "item" data, as localised list entries do.
class EntryFor : public Common::IDisplayableItem {
public:
    // Keeps the pointer without owning it, so the item has to outlive the entry.
    explicit EntryFor(const Asset* item) : item_(item) {}
    std::string Name() const override { return "entry"; }
    std::vector<std::string> Description() const override { return {}; }
    std::string LocalizationId() const override { return {}; }
    Sprite* Icon() const override { return nullptr; }
    bool IsSelectable() const override { return true; }
    Common::DataValue GetData(std::string_view id) const override {
        return id == "item" ? Common::DataValue(item_) : Common::DataValue();
    }

private:
    const Asset* item_;
};

/// Records the hooks that the wardrobe runs.
class CharmWardrobe : public Common::SlotCostWardrobe<SlotTestCharm> {
public:
    using SlotCostWardrobe::SlotCostWardrobe;
    std::vector<std::string> hooks;

protected:
    void OnEquip(const SlotTestCharm& charm) override { hooks.push_back("+" + charm.Id()); }
    void OnUnequip(const SlotTestCharm& charm) override { hooks.push_back("-" + charm.Id()); }
};

struct SlotWardrobeTest : GameTest {
    Common::Inventory charms{"charms"};
    const SlotTestCharm* small = Charm("small", 1);
    const SlotTestCharm* large = Charm("large", 3);
    const SlotTestCharm* middle = Charm("middle", 2);
    const SlotTestPebble* pebble =
        AddAsset<SlotTestPebble>("items/sw-pebble", R"({"type": "SlotTestPebble", "_id": "pebble"})");
    // Names the three charms and the pebble by path, so it has to stay below the members that
    // register them.
    const Common::InventoryItemRefs* refs = AddAsset<Common::InventoryItemRefs>(
        "items/sw-refs", R"({"type": "InventoryItemRefs", "allItems": {"small": "items/sw-small",
            "large": "items/sw-large", "middle": "items/sw-middle", "pebble": "items/sw-pebble"}})");

    const SlotTestCharm* Charm(const std::string& id, int cost) {
        return AddAsset<SlotTestCharm>("items/sw-" + id,
                                       fmt::format(R"({{"type": "SlotTestCharm", "_id": "{}", "cost": {}}})", id, cost));
    }
    // Adds one of each charm per call, so a second call in a test would leave two of each held.
    // The returned object is built in place, neither copied nor moved.
    CharmWardrobe Wardrobe(int slots = 5) {
        for (const SlotTestCharm* charm : {small, large, middle})
            charms.Add(*charm, 1);
        return CharmWardrobe(charms, {small, large, middle}, slots);
    }
};

TEST_F(SlotWardrobeTest, ItemsTakeTheirCostInSlotsAndOnlyOwnedOnesFit) {
    CharmWardrobe wardrobe = Wardrobe();
    wardrobe.Equip(*small);
    wardrobe.Equip(*middle);
    // Costs 1 + 2 fill 3 of the 5 slots. Taking small off frees one more, and the 3 then left just
    // fit large.
    EXPECT_EQ(wardrobe.UsedSlots(), 3);
    EXPECT_FALSE(wardrobe.CanEquip(*large)) << "3 slots needed, 2 left";
    EXPECT_FALSE(wardrobe.CanEquip(*small)) << "already equipped";
    wardrobe.Unequip(*small);
    EXPECT_TRUE(wardrobe.CanEquip(*large)) << "3 slots left";

    charms.Spend(*large, 1);
    EXPECT_FALSE(wardrobe.CanEquip(*large)) << "known but not held";
    EXPECT_EQ(wardrobe.hooks, (std::vector<std::string>{"+small", "+middle", "-small"}));
}

TEST_F(SlotWardrobeTest, AResetUnequipsEachInOrderAndKeepsTheSlots) {
    CharmWardrobe wardrobe = Wardrobe();
    std::vector<std::string> events;
    wardrobe.ItemUnequipped.Subscribe(owner, [&](const SlotTestCharm& charm) { events.push_back(charm.Id()); });
    wardrobe.AnyChanges().Subscribe(owner, [&] { events.push_back("changed"); });
    wardrobe.Equip(*large);
    wardrobe.Equip(*small);
    wardrobe.IncreaseSlots();
    // Drops the changes raised by equipping and by the added slot, so the list below holds the
    // reset alone.
    events.clear();
    wardrobe.Reset();
    // Items go in the order they were equipped, and for each one ItemUnequipped comes before the
    // general change.
    EXPECT_EQ(events, (std::vector<std::string>{"large", "changed", "small", "changed"}));
    EXPECT_TRUE(wardrobe.Equipped().empty());
    EXPECT_EQ(wardrobe.UsedSlots(), 0);
    EXPECT_EQ(wardrobe.TotalSlots(), 6);
}

TEST_F(SlotWardrobeTest, ALoadTakesTheSlotsAndEquipsAgainWithItsHooks) {
    CharmWardrobe saved = Wardrobe(4);
    saved.Equip(*middle);
    saved.Equip(*small);
    saved.IncreaseSlots();
    // 4 slots and one increase make 5. The ids are stored in the order of equipping, not in that
    // of the constructor's list.
    const CharmWardrobe::SaveData record = saved.GetSaveData();
    EXPECT_EQ(record.slots, 5);
    EXPECT_EQ(record.equippedItems, (std::vector<std::string>{"middle", "small"}));

    // Built directly and not through Wardrobe, as the charms are already held. It starts with 4
    // slots, so the 5 found after the load comes from the record.
    CharmWardrobe loaded(charms, {small, large, middle}, 4);
    loaded.LoadSaveData(record, *refs);
    EXPECT_EQ(loaded.TotalSlots(), 5);
    EXPECT_EQ(loaded.Equipped(), (std::vector<const SlotTestCharm*>{middle, small}));
    EXPECT_EQ(loaded.hooks, (std::vector<std::string>{"+middle", "+small"}));

    // The id lost is not in refs and fails at the lookup; pebble is found there but is no
    // SlotTestCharm, so it fails at the cast.
    EXPECT_THROW(loaded.LoadSaveData({.slots = 5, .equippedItems = {"lost"}}, *refs), MissingKeyError);
    EXPECT_THROW(loaded.LoadSaveData({.slots = 5, .equippedItems = {"pebble"}}, *refs), InvalidCastError);
}

TEST_F(SlotWardrobeTest, UnlockingAllGivesOneOfEachItemNotHeld) {
    CharmWardrobe wardrobe(charms, {small, large, middle}, 5);
    // large is held twice, middle is known but not held, and small was never collected. The last
    // two get one each, which makes 2 pickups; the subscription follows this setup so that it
    // counts nothing else.
    charms.Add(*large, 2);
    charms.RegisterKnown(*middle);
    int pickups = 0;
    charms.ItemPickedUp.Subscribe(owner, [&](const Common::InventoryEventArgs&) { ++pickups; });
    wardrobe.UnlockAll();
    EXPECT_EQ(pickups, 2);
    EXPECT_EQ(charms.GetItemCount(*small), 1);
    EXPECT_EQ(charms.GetItemCount(*middle), 1);
    EXPECT_EQ(charms.GetItemCount(*large), 2);
}

TEST_F(SlotWardrobeTest, ListEntriesReachTheirItemAndOthersAreRefusedWithAWarning) {
    CharmWardrobe wardrobe = Wardrobe();
    // The interface takes displayable items, so the wardrobe has to find the charm behind an entry
    // through its item data.
    Common::IWardrobe& screens = wardrobe;
    const EntryFor entry(small);
    screens.Equip(entry);
    EXPECT_TRUE(screens.IsEquipped(*small));
    EXPECT_TRUE(screens.IsEquipped(entry));

    const EntryFor stranger(pebble);
    EXPECT_FALSE(screens.CanEquip(stranger));
    screens.Equip(stranger);
    EXPECT_EQ(wardrobe.Equipped().size(), 1u);
    // Both the refused CanEquip and the refused Equip log, so at least two warnings are expected.
    EXPECT_GE(Logged("Failed cast of entry"), 2);
}

} // namespace
} // namespace Velmora
