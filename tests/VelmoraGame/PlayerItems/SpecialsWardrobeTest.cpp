/*
 * Tests a two-slot wardrobe of specials on its own, with no session or scene. The fixture owns the
 * inventory, the specials with their actions, and the three variables through which the wardrobe
 * reports. Each test builds a wardrobe over them, acts on it or on the inventory, and checks its
 * state, its events and the variables. As the variables belong to the fixture, they outlive a
 * wardrobe, which the test of a second session depends on.
 */
#include "Support/GameTest.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/ItemSystem/Inventory.h"
#include "VelmoraGame/PlayerItems/SpecialAttackItem.h"
#include "VelmoraGame/PlayerItems/SpecialsWardrobe.h"
#include "VelmoraGame/PlayerLogic/PlayerActions/Nodes/ActionNodes.h"

namespace Velmora {

using namespace Game;

namespace {

struct SpecialsWardrobeTest : GameTest {
    Common::Inventory inventory{"specials"};
    SpecialAttackActionNode dashAction, burstAction, waveAction;
    SpecialAttackItem dash, burst, wave;
    PlayerActionNodeVariable* selected = AddAsset<PlayerActionNodeVariable>(
        "vars/sw-selected", R"({"type": "PlayerActionNodeVariable", "_id": "sw-selected", "scope": "System"})");
    Common::IntegerVariable* unlocked = AddAsset<Common::IntegerVariable>(
        "vars/sw-unlocked", R"({"type": "IntegerVariable", "_id": "sw-unlocked", "scope": "Game"})");
    Common::FlagVariable* hasSpecials =
        AddAsset<Common::FlagVariable>("vars/sw-has", R"({"type": "FlagVariable", "_id": "sw-has", "scope": "Game"})");

    SpecialsWardrobeTest() {
        // Each special gets its own action, so a check of the selected variable can tell which
        // special it came from. The names are matched by index and are what the announcements
        // record.
        const std::pair<SpecialAttackItem*, SpecialAttackActionNode*> specials[] = {
            {&dash, &dashAction}, {&burst, &burstAction}, {&wave, &waveAction}};
        const char* names[] = {"Dash", "Burst", "Wave"};
        for (std::size_t i = 0; i < std::size(specials); ++i) {
            specials[i].first->displayName = names[i];
            specials[i].first->action = specials[i].second;
        }
    }

    // The result is built directly in the caller's variable and not moved afterwards. Without
    // autoEquip a test has to equip specials itself.
    SpecialsWardrobe Wardrobe(bool autoEquip = false) {
        return SpecialsWardrobe({.slots = 2,
                                 .autoEquip = autoEquip,
                                 .unlockedSpecialsCountVar = unlocked,
                                 .hasSpecialsVariable = hasSpecials,
                                 .selectedSpecialVar = selected},
                                inventory);
    }
};

TEST_F(SpecialsWardrobeTest, TheSelectionWrapsAroundBothEndsAndFollowsUnequipping) {
    SpecialsWardrobe wardrobe = Wardrobe();
    std::vector<std::string> announced;
    wardrobe.SelectionChanged.Subscribe(
        owner, [&](const SpecialAttackItem* special) { announced.push_back(special ? special->Name() : "none"); });
    wardrobe.EquipSpecial(dash);
    wardrobe.EquipSpecial(burst);
    // The first special equipped becomes the selected one, and equipping a second leaves the
    // selection alone.
    EXPECT_EQ(wardrobe.SelectedSpecial(), &dash);
    EXPECT_EQ(selected->Value(), &dashAction) << "the player's special input reaches the selected action";

    wardrobe.SelectPrevious();
    EXPECT_EQ(wardrobe.SelectedSpecial(), &burst) << "from the first to the last";
    wardrobe.SelectNext();
    EXPECT_EQ(wardrobe.SelectedSpecial(), &dash) << "from the last to the first";

    // Selecting burst first makes the removal hit the selected special at the end of the list,
    // where the index has to change.
    wardrobe.SelectSpecial(burst);
    wardrobe.UnequipSpecial(burst);
    EXPECT_EQ(wardrobe.SelectedSpecial(), &dash) << "index 1 equals the new count and wraps to 0";
    EXPECT_EQ(wardrobe.SelectedIndex(), 0);

    wardrobe.UnequipSpecial(dash);
    EXPECT_EQ(wardrobe.SelectedSpecial(), nullptr);
    EXPECT_EQ(selected->Value(), nullptr);
    // One entry per change of selection: equipping dash, previous, next, selecting burst, removing
    // burst, removing dash. Equipping burst announced nothing, so seven calls gave six entries.
    EXPECT_EQ(announced, (std::vector<std::string>{"Dash", "Burst", "Dash", "Burst", "Dash", "none"}));
}

TEST_F(SpecialsWardrobeTest, ANewSessionsWardrobeDoesNotInheritTheLastSelection) {
    {
        // The block destroys the first wardrobe before the second is built, while the variable
        // lives on. The check then runs with nothing equipped in the new wardrobe.
        SpecialsWardrobe last = Wardrobe();
        last.EquipSpecial(dash);
        ASSERT_EQ(selected->Value(), &dashAction);
    }
    const SpecialsWardrobe next = Wardrobe();
    EXPECT_EQ(selected->Value(), nullptr) << "the special input must not reach a special this session lacks";
}

TEST_F(SpecialsWardrobeTest, SelectingASpecialThatIsNotEquippedChangesNothing) {
    SpecialsWardrobe wardrobe = Wardrobe();
    wardrobe.EquipSpecial(dash);
    // The error names the asset, not the special's shown name.
    const auto* gust =
        AddAsset<SpecialAttackItem>("items/gust", R"({"type": "SpecialAttackItem", "displayName": "Gust"})");
    // The expected error is registered before the call that raises it. It says gust, from the
    // asset's path, and not Gust.
    ExpectError("Special gust is not equipped. Ignoring selection request");
    wardrobe.SelectSpecial(*gust);
    EXPECT_EQ(wardrobe.SelectedSpecial(), &dash);
}

TEST_F(SpecialsWardrobeTest, PickupsAreCountedAndEquippedOnlyWhileASlotIsFree) {
    SpecialsWardrobe wardrobe = Wardrobe(true);
    int changes = 0;
    wardrobe.EquippedSpecialsChanged.Subscribe(owner, [&] { ++changes; });
    // Adding to the inventory is all the test does; the wardrobe has to notice and equip by
    // itself. Three additions fill two slots, so the change event comes twice and wave stays out.
    inventory.Add(dash, 1);
    inventory.Add(burst, 1);
    inventory.Add(wave, 1);
    EXPECT_EQ(wardrobe.EquipedSpecials(), (std::vector<const SpecialAttackItem*>{&dash, &burst}));
    EXPECT_EQ(unlocked->Value(), 3) << "a special picked up while full still counts";
    EXPECT_TRUE(hasSpecials->IsUp());
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(wardrobe.CanEquip(wave)) << "full";
    // The cast asks through the general item interface instead of the special's own type, and the
    // answer has to be the same.
    EXPECT_TRUE(wardrobe.IsEquipped(static_cast<const Common::IDisplayableItem&>(burst)));

    // The count and the flag go down with the slots, although the test has not taken the specials
    // out of the inventory.
    wardrobe.Reset();
    EXPECT_TRUE(wardrobe.EquipedSpecials().empty());
    EXPECT_EQ(unlocked->Value(), 0);
    EXPECT_FALSE(hasSpecials->IsUp());
}

} // namespace
} // namespace Velmora
