/*
 * Checks that debug unlocks give tea slots, herbs, prepared teas, trinkets, special attacks, flags
 * and money to the session, through the action node and through the scene trigger. The tests first
 * set the number of tea slots to a known count, since the result of unlocking depends on it.
 * Firing twice separates the gifts that add up, such as herbs and money, from those that stay at
 * one.
 */
#include "Support/GameTest.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/ItemSystem/Economy/Shop/ShopCurrency.h"
#include "Common/ItemSystem/Wallet.h"
#include "Engine/Content/Content.h"
#include "Engine/Core/Scenes.h"
#include "Engine/UI/Selectable.h"
#include "VelmoraGame/Debug/DebugUnlocks.h"
#include "VelmoraGame/Economy/VelmoraEconomy.h"
#include "VelmoraGame/EnemyLogic/EnemyKindScene.h"
#include "VelmoraGame/PlayerItems/ITeaSlot.h"
#include "VelmoraGame/PlayerItems/SpecialAttackItem.h"
#include "VelmoraGame/PlayerItems/TeaItem.h"
#include "VelmoraGame/PlayerItems/TeaWardrobe.h"
#include "VelmoraGame/PlayerItems/TrinketWardrobe.h"
#include "VelmoraGame/VelmoraGameStateManager.h"
#include "VelmoraGame/VelmoraUtils.h"

#include <algorithm>

namespace Velmora::Game {

namespace {

/// A story session whose gourds the test sets to a number of slots first.
class DebugUnlocksTest : public GameTest {
protected:
    void SetUp() override { EnemyKindScene::StartSession(); }

    static TeaWardrobe& Teas() { return VelmoraGameStateManager::Instance()->Teas(); }
    /// That many slots, each of capacity 1.
    static void GiveSlots(int count) {
        // Slots are removed from the last index down until none are left, so the count asked for
        // does not depend on what the session started with.
        while (Teas().UnlockedSlotsAmount() > 0)
            Teas().RemoveSlot(Teas().UnlockedSlotsAmount() - 1);
        for (int i = 0; i < count; ++i)
            Teas().CreateSlot(1);
    }
    // Sorted, so tests compare which capacities exist and not the order of the slots.
    static std::vector<int> Capacities() {
        std::vector<int> capacities;
        for (const ITeaSlot* slot : Teas().Slots())
            capacities.push_back(slot->Capacity());
        std::ranges::sort(capacities);
        return capacities;
    }
    static const TeaItem* Tea(const std::string& path) { return Content::Load<TeaItem>(path); }
};

TEST_F(DebugUnlocksTest, GourdSlotsAreAddedFromThePlayersOwnCount) {
    struct Case {
        int slots;
        std::vector<int> expected;
    };
    // New slots take their capacity from the pattern 3, 1, 3, 1, starting at the number already
    // owned. With one slot the entries 1, 3, 1 are added to the existing 1, which sorts to 1, 1,
    // 1, 3. With four slots the pattern is used up and nothing is added, so the capacities stay at
    // 1.
    for (const Case& c : {Case{1, {1, 1, 1, 3}}, Case{4, {1, 1, 1, 1}}}) {
        GiveSlots(c.slots);
        UnlockActionNode node;
        node.unlockTeaSlots = true;
        node.Fire();
        EXPECT_EQ(Capacities(), c.expected) << c.slots << " slots to start with: [3, 1, 3, 1] adds from there";
    }
    GiveSlots(1);
    UnlockActionNode off;
    off.Fire();
    EXPECT_EQ(Teas().UnlockedSlotsAmount(), 1) << "slots only when asked for";
}

TEST_F(DebugUnlocksTest, EverythingElseIsGivenInOneGo) {
    // Two slots but a single tea to prepare, so the second slot can show that it is left alone.
    GiveSlots(2);
    UnlockActionNode node;
    node.allTrinkets = true;
    node.maxOutTrinketSlots = true;
    node.teaHerbs = {Tea("items/teas/mint")};
    node.teasToPrepare = {Tea("items/teas/ember")};
    node.specials = {Content::Load<SpecialAttackItem>("items/specials/ember-burst")};
    node.flags = {
        AddAsset<Common::FlagVariable>("test/unlocked", R"({"type": "FlagVariable", "_id": "u", "scope": "Game"})")};
    const auto* varodi = Content::Load<Common::ShopCurrency>("economy/currencies/varodi");
    // One gain uses the default amount and the other gives 1. Together they come to 100 per
    // firing, which makes the default 99, and the two firings below add 200.
    node.currencyGains = {{varodi}, {varodi, 1}};
    const int balance = VelmoraGameStateManager::Instance()->Economy().walletTable()[*varodi].Balance();
    node.Fire();
    // The second firing shows what repeats: herbs, the flag and the money count twice, while
    // trinkets and the special attack stay at one.
    node.Fire();

    TrinketWardrobe& trinkets = VelmoraGameStateManager::Instance()->Trinkets();
    EXPECT_EQ(trinkets.TotalSlots(), DebugUnlocks::MaxTrinketSlots);
    for (const TrinketItem* trinket : trinkets.AllItems())
        EXPECT_EQ(VelmoraUtils::GetCount(*trinket), 1) << "one of each, however often";
    EXPECT_EQ(VelmoraUtils::GetCount(*Tea("items/teas/mint")->herbItem), 2 * DebugUnlocks::HerbsGiven);
    EXPECT_EQ(VelmoraUtils::GetCount(*node.specials.front()), 1);
    // Each firing raises the flag by one, so it ends at 2 and is not merely set.
    EXPECT_EQ(node.flags.front()->Value(), 2);
    EXPECT_EQ(VelmoraGameStateManager::Instance()->Economy().walletTable()[*varodi].Balance(), balance + 2 * 100);

    const ITeaSlot& first = *Teas().Slots()[0];
    EXPECT_EQ(first.TeaType(), Tea("items/teas/ember"));
    EXPECT_EQ(first.Amount(), first.Capacity()) << "filled without herbs";
    // The herb count stays at -1 and not at some stock, so preparing the tea neither needed the
    // herb nor gave it.
    EXPECT_EQ(VelmoraUtils::GetCount(*Tea("items/teas/ember")->herbItem), -1);
    EXPECT_NE(Teas().Slots()[1]->TeaType(), Tea("items/teas/ember")) << "only as many slots as teas given";
}

TEST_F(DebugUnlocksTest, TheSceneTriggerAppliesItsFixedSet) {
    // Starts from one slot, so maxSlots must lead to the same capacities as the action node does
    // from one.
    GiveSlots(1);
    LoadScene(R"([{"name": "Unlocks", "components": {"DebugUnlocksTrigger": {"maxSlots": true,
        "teaHerbs": ["items/teas/ember"], "specials": ["items/specials/ember-burst"]}}}])");
    const Ref<DebugUnlocksTrigger> trigger = Scenes::Find("Unlocks")->GetComponent<DebugUnlocksTrigger>();
    Step();
    // Trigger is called directly and not left to the scene, so the unlocks are applied exactly
    // when the checks expect them.
    trigger->Trigger();
    EXPECT_EQ(Capacities(), (std::vector<int>{1, 1, 1, 3}));
    TrinketWardrobe& trinkets = VelmoraGameStateManager::Instance()->Trinkets();
    EXPECT_EQ(trinkets.TotalSlots(), DebugUnlocks::MaxTrinketSlots);
    // The JSON above does not mention trinkets, so getting one of each comes from the trigger's
    // defaults.
    for (const TrinketItem* trinket : trinkets.AllItems())
        EXPECT_EQ(VelmoraUtils::GetCount(*trinket), 1) << "all trinkets by default";
    EXPECT_EQ(VelmoraUtils::GetCount(*Tea("items/teas/ember")->herbItem), DebugUnlocks::HerbsGiven);
    EXPECT_EQ(VelmoraUtils::GetCount(*Content::Load<SpecialAttackItem>("items/specials/ember-burst")), 1);
}

} // namespace
} // namespace Velmora::Game
