/*
 * Tests the tea wardrobe's slots directly against an inventory of herbs, without a session or
 * scene. The fixture links one tea with its herb and gives the wardrobe a null tea for empty
 * slots. Tests create, fill, reorder and remove slots, then check the slot objects, the active
 * index and the herbs left over.
 */
#include "Support/GameTest.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/ItemSystem/Inventory.h"
#include "VelmoraGame/PlayerItems/TeaItem.h"
#include "VelmoraGame/PlayerItems/TeaWardrobe.h"

namespace Velmora {

using namespace Game;

namespace {

/// A tea that these tests never drink.
class UndrunkTea : public EmptyConsumable {
public:
    // This override is what sets the class apart from the plain EmptyConsumable that the fixture
    // uses as its null tea.
    bool IsValidType() const override { return true; }
};

struct TeaWardrobeTest : GameTest {
    Common::Inventory herbs{"materials"};
    EmptyConsumable empty;
    UndrunkTea mint;
    TeaHerbItem mintHerb;
    Common::IntegerVariable* slotCount = AddAsset<Common::IntegerVariable>(
        "vars/tw-slots", R"({"type": "IntegerVariable", "_id": "tw-slots", "scope": "Game"})");

    // Tea and herb point at each other: filling a slot starts from the tea and spends its herb,
    // while listing known teas starts from the herbs.
    TeaWardrobeTest() {
        mint.herbItem = &mintHerb;
        mintHerb.teaType = &mint;
    }

    TeaWardrobe Wardrobe(int startingSlots = 2) {
        return TeaWardrobe({.startingSlots = startingSlots, .nullTea = &empty, .unlockedSlotsVar = slotCount}, herbs,
                           false);
    }

    static std::vector<int> Capacities(const TeaWardrobe& wardrobe) {
        std::vector<int> capacities;
        for (const ITeaSlot* slot : wardrobe.Slots())
            capacities.push_back(slot->Capacity());
        return capacities;
    }
};

TEST_F(TeaWardrobeTest, SlotsAreOrderedLargestFirstAndTheActiveSlotStaysTheSame) {
    TeaWardrobe wardrobe = Wardrobe(0);
    wardrobe.CreateSlot(1);
    wardrobe.CreateSlot(3);
    // The reference is kept across the reordering to show that slots move within the list as the
    // same objects.
    ITeaSlot& middle = wardrobe.CreateSlot(2);
    EXPECT_EQ(slotCount->Value(), 3);
    // Index 2 is the slot of capacity 2, as the capacities were created in the order 1, 3, 2.
    // Sorted to 3, 2, 1 it sits at index 1, and the active index must follow it there.
    wardrobe.SetSlot(2);
    int reorders = 0;
    wardrobe.SlotsChanged.Subscribe(owner, [&] { ++reorders; });

    wardrobe.RefreshSlotOrder();
    EXPECT_EQ(Capacities(wardrobe), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(wardrobe.ActiveSlot(), &middle);
    EXPECT_EQ(middle.Index(), 1);
    EXPECT_EQ(reorders, 1);

    wardrobe.SetSlot(0);
    wardrobe.SetToPreviousSlot();
    EXPECT_EQ(wardrobe.ActiveSlotIndex(), 2) << "wraps to the last";
}

TEST_F(TeaWardrobeTest, FillingSpendsOnlyTheHerbsThatFit) {
    // A slot holds 3 doses and starts with 1, which leaves room for 2. Holding 5 herbs spends 2
    // and fills it to 3; holding 1 spends that one and reaches 2.
    const struct { int held, spent; } cases[] = {{5, 2}, {1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held);
        // The inventory is shared by both cases, so the herbs left from the first must go before
        // the second counts its own.
        herbs.Reset();
        herbs.Add(mintHerb, c.held);
        TeaWardrobe wardrobe = Wardrobe(1);
        wardrobe.ChangeSlotType(0, mint);
        wardrobe.FillSlotWithoutSpending(0, 1);
        wardrobe.FillSlotWithCurrentType(0);
        EXPECT_EQ(herbs.GetItemCount(mintHerb), c.held - c.spent);
        EXPECT_EQ(wardrobe.Slots()[0]->Amount(), 1 + c.spent);
    }
}

TEST_F(TeaWardrobeTest, ASlotShowsItsDosesAndAnEmptyGourdShowsNone) {
    TeaWardrobe wardrobe = Wardrobe(2);
    wardrobe.ChangeSlotType(0, mint);
    wardrobe.FillSlotWithoutSpending(0, 2);
    EXPECT_EQ(wardrobe.Slots()[0]->GetData("slot-amount"), Common::DataValue("2/3"));
    EXPECT_EQ(wardrobe.Slots()[1]->GetData("slot-amount"), Common::DataValue("0/3"));
    EXPECT_EQ(wardrobe.Slots()[1]->TeaType(), &empty);
}

TEST_F(TeaWardrobeTest, RemovingASlotActivatesTheOneBefore) {
    TeaWardrobe wardrobe = Wardrobe(3);
    wardrobe.SetSlot(2);
    wardrobe.RemoveSlot(2);
    EXPECT_EQ(wardrobe.ActiveSlotIndex(), 1);
    // Neither of the two remaining slots was ever filled, so both count as empty and no active
    // slot is left.
    wardrobe.ClearEmptySlots();
    EXPECT_TRUE(wardrobe.Slots().empty()) << "clearing may take every slot";
    EXPECT_EQ(wardrobe.ActiveSlot(), nullptr);
}

TEST_F(TeaWardrobeTest, KnownHerbsListTheirTeasInTheTeasOrder) {
    UndrunkTea ember, moss;
    TeaHerbItem emberHerb, mossHerb;
    ember.orderIndex = 2;
    moss.orderIndex = 1;
    mint.orderIndex = 2;
    emberHerb.teaType = &ember;
    mossHerb.teaType = &moss;
    TeaWardrobe wardrobe = Wardrobe(0);
    // Moss comes first with order 1. Ember and mint share order 2 and keep the order in which they
    // were found. Mint is only registered as known, so it is listed with a count of 0.
    herbs.Add(emberHerb, 1);
    herbs.RegisterKnown(mintHerb);
    herbs.Add(mossHerb, 2);
    EXPECT_EQ(wardrobe.UnlockedHerbs(), (std::vector<const TeaItem*>{&moss, &ember, &mint}))
        << "by order, then as found; known herbs count";
    EXPECT_EQ(wardrobe.GetHerbCount(mint), 0);
}

} // namespace
} // namespace Velmora
