/*
 * Tests trinkets on a real session, from pickup through equipping to the effects, stats and flags
 * that follow. The trinkets are content assets, picked up through VelmoraUtils and worn through
 * the session's wardrobe, which switches their effects on and off in the session's effect runner.
 * Only the stat test loads a scene, because the stat it reads belongs to the player's body.
 */
#include "VelmoraGame/PlayerItems/ItemSessionTest.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/ItemSystem/Inventory.h"
#include "Common/StatVariables/StatsHolder.h"
#include "VelmoraGame/Effects/EffectRunner.h"
#include "VelmoraGame/PlayerItems/TrinketWardrobe.h"
#include "VelmoraGame/PlayerLogic/PlayerBody.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"
#include "VelmoraGame/PlayerLogic/PlayerController.h"
#include "VelmoraGame/PlayerLogic/PlayerIds.h"
#include "VelmoraGame/VelmoraUtils.h"

namespace Velmora {

using namespace Game;

namespace {

struct TrinketWardrobeTest : ItemSessionTest {
    const TrinketItem& fang = Item<TrinketItem>("Trinkets/wolf-fang");
    const TrinketItem& bell = Item<TrinketItem>("Trinkets/temple-bell");
    const TrinketItem& feather = Item<TrinketItem>("Trinkets/heron-feather");
};

TEST_F(TrinketWardrobeTest, AWornTrinketKeepsItsEffectOnUntilItIsTakenOff) {
    const Ref<VelmoraGameStateManager> session = StartSession();
    LoadPlayerScene();
    TrinketWardrobe& trinkets = session->Trinkets();
    EXPECT_EQ(trinkets.AllItems().size(), 3u) << "every trinket of the folder";
    EXPECT_EQ(trinkets.TotalSlots(), 5);
    Common::IStat& damage =
        Common::GetSceneComponent<PlayerCharacter>()->Impl().Body().stats->GetStat(PlayerStatIds::KiAttackDamageModifier);
    // Read before the trinket is worn, so the test checks the gain of 0.25 and not a fixed total.
    // The reference to the stat stays live and gives the new value on each later read.
    const float base = damage.Value();

    VelmoraUtils::Pickup(fang, 1);
    ASSERT_TRUE(trinkets.CanEquip(fang));
    trinkets.Equip(fang);
    EXPECT_TRUE(session->Effects().IsActive(*fang.effect));
    EXPECT_FLOAT_EQ(damage.Value(), base + 0.25f);

    trinkets.Unequip(fang);
    EXPECT_FALSE(session->Effects().IsActive(*fang.effect));
    EXPECT_FLOAT_EQ(damage.Value(), base) << "taking it off returns the stat";
}

// Runs without a player scene, so the effects are checked in the session's runner alone.
TEST_F(TrinketWardrobeTest, AResetTakesEachOffOnceAndALoadPutsThemBackOn) {
    const Ref<VelmoraGameStateManager> session = StartSession();
    TrinketWardrobe& trinkets = session->Trinkets();
    for (const TrinketItem* trinket : {&fang, &feather})
        VelmoraUtils::Pickup(*trinket, 1);
    trinkets.Equip(fang);
    trinkets.Equip(feather);
    trinkets.IncreaseSlots();
    // Taken before the reset, which takes off the trinkets that the record has to remember.
    const TrinketWardrobe::SaveData record = trinkets.GetSaveData();

    trinkets.Reset();
    EXPECT_TRUE(session->Effects().ActiveEffects().empty());
    // The five slots of a new session plus the one from IncreaseSlots.
    EXPECT_EQ(trinkets.TotalSlots(), 6) << "slots gained stay";

    trinkets.LoadSaveData(record, *Content::Load<Common::InventoryItemRefs>("items/item-refs"));
    EXPECT_TRUE(session->Effects().IsActive(*fang.effect));
    EXPECT_TRUE(session->Effects().IsActive(*feather.effect));
    // Two trinkets use 3 slots, so slots are counted by cost and not by the number worn. Wearing
    // one of them twice after the load would raise this sum.
    EXPECT_EQ(trinkets.UsedSlots(), 3);
}

TEST_F(TrinketWardrobeTest, FindingTrinketsRaisesTheFlagsOfOneAndOfAll) {
    StartSession();
    const auto& one = *Content::Load<Common::FlagVariable>("blackboard/has-trinket");
    const auto& all = *Content::Load<Common::FlagVariable>("blackboard/has-all-trinkets");
    // One trinket of the three raises only the first flag. The second must wait for the last of
    // them.
    VelmoraUtils::Pickup(fang, 1);
    EXPECT_TRUE(one.IsUp());
    EXPECT_FALSE(all.IsUp());
    VelmoraUtils::Pickup(bell, 1);
    VelmoraUtils::Pickup(feather, 1);
    EXPECT_TRUE(all.IsUp());
}

} // namespace
} // namespace Velmora
