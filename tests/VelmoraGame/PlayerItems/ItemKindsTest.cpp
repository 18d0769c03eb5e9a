/*
 * Checks what the kinds of item do when they are acquired or used: filling wallets, raising flags,
 * opening slots, healing or buffing the player. Each test starts a session first, since the
 * effects land in its inventories, economy and wardrobes; only the tea test also loads a scene
 * with a player. Items come from the content through Item, or are built in place, given their
 * fields and driven by calling OnAcquired or UseOn directly, with no inventory involved.
 */
#include "VelmoraGame/PlayerItems/ItemSessionTest.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/Buffs/BuffHolder.h"
#include "Common/Buffs/StatBuffAsset.h"
#include "Common/ItemSystem/Inventory.h"
#include "Common/ItemSystem/Wallet.h"
#include "Common/StatVariables/StatsHolder.h"
#include "VelmoraGame/Combat/Health.h"
#include "VelmoraGame/Combat/Stamina.h"
#include "VelmoraGame/Economy/VelmoraEconomy.h"
#include "VelmoraGame/PlayerItems/CurrencyGainItem.h"
#include "VelmoraGame/PlayerItems/ItemBundleItem.h"
#include "VelmoraGame/PlayerItems/KeyItem.h"
#include "VelmoraGame/PlayerItems/TeaItem.h"
#include "VelmoraGame/PlayerItems/TeaSlotUnlockTrigger.h"
#include "VelmoraGame/PlayerItems/TrinketItem.h"
#include "VelmoraGame/PlayerLogic/PlayerBody.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"
#include "VelmoraGame/PlayerLogic/PlayerController.h"
#include "VelmoraGame/PlayerLogic/PlayerIds.h"
#include "VelmoraGame/Status/UpgradeItem.h"
#include "VelmoraGame/VelmoraUtils.h"

namespace Velmora {

using namespace Game;

namespace {

using ItemKindsTest = ItemSessionTest;

// Three parcels still give 2 ember leaves and 1 mint sprig, not 6 and 3. The amount shows only in
// the count of the parcel itself.
TEST_F(ItemKindsTest, ABundleGivesItsEntriesOncePerAcquisitionWhateverItsAmount) {
    StartSession();
    VelmoraUtils::Pickup(Item<ItemBundleItem>("items/keys/travellers-parcel"), 3);
    EXPECT_EQ(VelmoraUtils::GetCount(Item<TeaHerbItem>("items/herbs/ember-leaf")), 2);
    EXPECT_EQ(VelmoraUtils::GetCount(Item<TeaHerbItem>("items/herbs/mint-sprig")), 1);
    EXPECT_EQ(VelmoraUtils::GetCount(Item<ItemBundleItem>("items/keys/travellers-parcel")), 3);
    EXPECT_FALSE(Item<ItemBundleItem>("items/keys/travellers-parcel").IsSelectable());
}

TEST_F(ItemKindsTest, AKeyRaisesItsFlagOnceAndLowersItWhenItsInventoryIsReset) {
    const Ref<VelmoraGameStateManager> session = StartSession();
    const KeyItem& key = Item<KeyItem>("items/keys/jade-key");
    const auto& flag = *Content::Load<Common::FlagVariable>("blackboard/has-jade-key");
    VelmoraUtils::Pickup(key, 2);
    EXPECT_EQ(flag.Value(), 1) << "once, whatever the amount";
    // Resets all inventories of the session, and the key must answer by lowering the flag it
    // raised.
    session->Inventories().Reset();
    EXPECT_EQ(flag.Value(), 0);
    EXPECT_EQ(Item<KeyItem>("items/keys/river-idol").InventoryID(), "idols");

    KeyItem odd;
    // A code that stands for no inventory must throw and not fall back to some default one.
    odd.inventory = static_cast<KeyItem::InventoryCode>(7);
    EXPECT_THROW(odd.InventoryID(), OutOfRangeError);
    // With the notice switched off and no sprite set, the collect mode must come out as None.
    odd.showNotification = false;
    EXPECT_EQ(odd.collectMode(), Common::CollectMode::None) << "without a sprite nothing is shown";
}

TEST_F(ItemKindsTest, CoinsGoToTheWalletAndTheirCountIsNeverSaved) {
    const Ref<VelmoraGameStateManager> session = StartSession();
    const auto& pouch = Item<CurrencyGainItem>("items/coins/pouch");
    int gained = 0;
    // Counts what the wallet announces, so the balance and its event are checked against each
    // other: 2 pouches of 25 make 50 in both. Unlike a bundle, a pouch multiplies by the amount.
    session->Economy().VarodiWallet().GainedBalance.Subscribe(owner, [&](int value) { gained += value; });
    VelmoraUtils::Pickup(pouch, 2);
    EXPECT_EQ(session->Economy().VarodiWallet().Balance(), 50);
    EXPECT_EQ(gained, 50);
    // Goes through every inventory in the save record, so coins may not turn up under another id
    // either.
    for (const auto& [id, record] : session->Inventories().GetSaveData().inventories)
        EXPECT_TRUE(record.items.empty()) << id;
}

TEST_F(ItemKindsTest, AGourdWithTeaComesFilledAndTakesTheEmptyGourdsAway) {
    const Ref<VelmoraGameStateManager> session = StartSession();
    TeaWardrobe& teas = session->Teas();
    // The counts below start from these two empty gourds, so the test stops if the session begins
    // with another number.
    ASSERT_EQ(teas.UnlockedSlotsAmount(), 2);
    UpgradeItem gourd;
    gourd.upgrade = UpgradeItem::Upgrade::Gourd;
    gourd.gourdCapacity = 2;
    gourd.giveTea = true;
    gourd.tea = &Item<HealConsumable>("items/teas/ember");
    // More than the gourd holds: 5 is cut down to the capacity of 2.
    gourd.fillAmount = 5;
    // The new gourd makes three, and the two empty ones are then taken away, which leaves 1.
    gourd.OnAcquired(1);
    ASSERT_EQ(teas.UnlockedSlotsAmount(), 1) << "the empty starting gourds are gone";
    EXPECT_EQ(teas.ActiveSlot()->TeaType(), gourd.tea);
    EXPECT_EQ(teas.ActiveSlot()->Amount(), 2) << "filled up to its capacity";

    // The same item is used again with its tea and fill amount still set. With `giveTea` off both
    // are ignored, and no other gourd is removed, so 1 becomes 2.
    gourd.giveTea = false;
    gourd.OnAcquired(1);
    EXPECT_EQ(teas.UnlockedSlotsAmount(), 2);
    EXPECT_EQ(teas.Slots()[1]->Amount(), 0) << "an empty gourd of 2 after the full one";
}

TEST_F(ItemKindsTest, ATrinketSlotUpgradeWidensTheTrinketWardrobe) {
    const Ref<VelmoraGameStateManager> session = StartSession();
    UpgradeItem slot;
    slot.upgrade = UpgradeItem::Upgrade::TrinketSlot;
    // The count is taken first, so the test does not depend on how many slots a session begins
    // with.
    const int before = session->Trinkets().TotalSlots();
    slot.OnAcquired(1);
    EXPECT_EQ(session->Trinkets().TotalSlots(), before + 1);
    EXPECT_EQ(Logged("Trinket slot unlock by hack lol"), 1);
}

TEST_F(ItemKindsTest, TeasHealAndRefillOnlyWhatIsMissing) {
    StartSession();
    LoadPlayerScene();
    PlayerController& player = Common::GetSceneComponent<PlayerCharacter>()->Impl();
    Health& health = *player.Body().health;
    Stamina& energy = *player.Body().energy;
    const auto& ember = Item<HealConsumable>("items/teas/ember");
    const auto& mint = Item<EnergyConsumable>("items/teas/mint");
    EXPECT_FALSE(ember.CanUseOn(player)) << "health is full";
    EXPECT_FALSE(mint.CanUseOn(player)) << "energy is full";

    // Health goes down by 3 and the ember tea gives back 2, leaving 1 missing. Energy goes down by
    // 2 and the mint tea gives back 1. No frame runs in between, so nothing else refills them.
    health.TakeDamage(3);
    energy.Deplete(2);
    ASSERT_TRUE(ember.CanUseOn(player));
    ember.UseOn(player);
    EXPECT_EQ(health.Current(), health.Max() - 1);
    mint.UseOn(player);
    EXPECT_FLOAT_EQ(energy.Current(), energy.Max() - 1);

    BuffConsumable bark;
    bark.buff = AddAsset<Common::StatBuffAsset>("buffs/ik-bark", R"({"type": "StatBuffAsset",
        "statId": "DashSpeedModifier", "modifier": {"mode": "Add", "value": 0.5}, "duration": 5})");
    // A reference to the live stat, so the second reading below sees the modifier that the buff
    // adds.
    Common::IStat& dashSpeed = player.Body().stats->GetStat(PlayerStatIds::DashSpeedModifier);
    const float before = dashSpeed.Value();
    EXPECT_TRUE(bark.CanUseOn(player));
    bark.UseOn(player);
    EXPECT_FLOAT_EQ(dashSpeed.Value(), before + 0.5f);
    // The buff lasts 5 seconds and no time has passed, so the holder must still have it.
    EXPECT_NE(player.Body().buffs->Find(*bark.buff), nullptr);
}

TEST_F(ItemKindsTest, AGourdTriggerAddsAGourdUnlessToldToSparePlayersWhoHaveOne) {
    const Ref<VelmoraGameStateManager> session = StartSession();
    const Ref<TeaSlotUnlockTrigger> trigger = Make<TeaSlotUnlockTrigger>();
    trigger->slotCapacity = 4;
    trigger->ignoreIfHasSlots = true;
    // The same trigger fires twice, and only the flag changes in between. The first time the two
    // starting gourds make it do nothing.
    trigger->Fire();
    EXPECT_EQ(session->Teas().UnlockedSlotsAmount(), 2) << "the starting gourds are there";
    trigger->ignoreIfHasSlots = false;
    trigger->Fire();
    ASSERT_EQ(session->Teas().UnlockedSlotsAmount(), 3);
    // The new gourd of 4 goes to the front although it was added last, so adding a gourd can shift
    // the indices of the others.
    EXPECT_EQ(session->Teas().Slots()[0]->Capacity(), 4) << "the largest comes first";
}

} // namespace
} // namespace Velmora
