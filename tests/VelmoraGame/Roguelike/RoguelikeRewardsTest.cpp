/*
 * Checks what rewards and shops give out for the current inventory, using the mode's own content.
 * Item pools are the base: a shop slot and the choice builder both draw from one, and what the
 * player already holds changes what the trinket pool offers. Hold puts an item in the inventory,
 * so the order of the Hold calls matters in the pool and upgrade list tests.
 */
#include "RoguelikeSessionTest.h"

#include "Common/ObjectInspection/ContextCallbackTrigger.h"
#include "Engine/Content/Content.h"
#include "VelmoraGame/Roguelike/ConditionChecks.h"
#include "VelmoraGame/Roguelike/RoguelikeRewards.h"
#include "VelmoraGame/VelmoraUtils.h"

#include <set>

namespace Velmora::Game {
namespace {

using Common::InventoryItemBase;

// A condition with a fixed answer, so that a test decides which of them hold.
struct Holds : Object, Common::IConditionCheck {
    explicit Holds(bool value) : value(value) {}
    bool value;
    bool Perform() const override { return value; }
};

struct RoguelikeRewardsTest : RoguelikeSessionTest {
    RoguelikeRewardsTest() { StartRoguelikeSession(); }

    static const ItemPoolAsset& Trinkets() { return *Content::Load<ItemPoolAsset>("roguelike/pools/trinkets"); }
    static void Hold(const InventoryItemBase* item) { VelmoraUtils::Pickup(*item, 1); }
};

TEST_F(RoguelikeRewardsTest, AProtectedPoolOffersOnlyWhatThePlayerLacksAndThenNothing) {
    const ItemPoolAsset& pool = Trinkets();
    ASSERT_EQ(pool.items.size(), 3u);
    Hold(pool.items[0]);
    for (int draw = 0; draw < 20; ++draw) {
        // Three are asked for with two left, so a draw must fall short instead of repeating the
        // held item. The draw is random, hence the repetition, and comparing as sets ignores its
        // order.
        const std::vector<const InventoryItemBase*> offered = pool.GetRandom(3);
        EXPECT_EQ(std::set<const InventoryItemBase*>(offered.begin(), offered.end()),
                  (std::set<const InventoryItemBase*>{pool.items[1], pool.items[2]}));
    }
    Hold(pool.items[1]);
    Hold(pool.items[2]);
    // With all three trinkets held the pool has no options. The single draw then gives null, and
    // the shop slot built on the same pool gives no entry, so a caller must be ready for both.
    EXPECT_TRUE(pool.GetOptions().empty());
    EXPECT_EQ(pool.GetRandomOrNone(), nullptr) << "a dry pool gives no item rather than failing";
    RoguelikeShopSlot slot;
    auto source = std::make_shared<RoguelikeShopSlot::ItemPool>();
    source->pool = &pool;
    slot.source = source;
    EXPECT_FALSE(slot.BuildEntry(nullptr)) << "and its shop slot is left out";
}

TEST_F(RoguelikeRewardsTest, TheShopSellsEachSlotOnceInTheShopsCurrencyUnlessTheSlotHasItsOwn) {
    const RoguelikeShopAsset& shop = *Content::Load<RoguelikeShopAsset>("roguelike/shop");
    const std::shared_ptr<RoguelikeShopStock> stock = shop.BuildShopInstance();
    ASSERT_EQ(stock->Preset().StockPacks().size(), 1u) << "one pack holds every slot rolled";
    EXPECT_EQ(stock->Preset().Icon(), shop.icon);
    EXPECT_EQ(stock->Preset().UIElOverride(), shop.UIElementOverride);
    ASSERT_EQ(stock->Entries().size(), 4u);
    for (const Common::ShopEntry& entry : stock->Entries()) {
        EXPECT_NE(entry.item, nullptr);
        EXPECT_EQ(entry.DefaultCurrency, shop.defaultCurrency);
        // No slot of this shop sets its own currency, so the override is null and the price is
        // meant in the shop's default one.
        EXPECT_EQ(entry.currencyOverride, nullptr);
        EXPECT_EQ(entry.stock, 1);
        EXPECT_TRUE(entry.limited);
    }
    // Relies on the entries keeping the order of the slots, with the herb in the first one.
    EXPECT_EQ(stock->Entries()[0].startingPrice, 10) << "a herb";
}

TEST_F(RoguelikeRewardsTest, AChoiceOffersDifferentItemsOnlyWhileItsConditionsHold) {
    ItemRewardChoiceBuilder builder;
    builder.pool = &Trinkets();
    builder.amount = 2;
    Common::CallbackContext context({}, {});
    const ChoiceOptions options = builder.BuildOptions(context);
    ASSERT_EQ(options.size(), 2u);
    EXPECT_NE(options[0]->Icon(), nullptr);
    // Different names show that one choice doesn't draw the same trinket twice.
    EXPECT_NE(options[0]->Name(), options[1]->Name());
    // One condition holds and one does not, and the result is empty: all of them have to hold. An
    // empty list is the answer, not an error.
    builder.conditions = ConditionChecks{std::make_shared<Holds>(true), std::make_shared<Holds>(false)};
    EXPECT_TRUE(builder.BuildOptions(context).empty());
    builder.conditions.reset();
    EXPECT_EQ(builder.BuildOptions(context).size(), 2u) << "no conditions at all hold";
    // Five are asked for, but the pool has three trinkets and none is held, so three come back.
    builder.amount = 5;
    EXPECT_EQ(builder.BuildOptions(context).size(), 3u) << "a small pool offers fewer";
}

TEST_F(RoguelikeRewardsTest, AHealWithoutAPlayerStillCompletesAndCallsBack) {
    HealPlayerRewardCallbackTrigger heal;
    Common::CallbackContext context({}, {});
    int called = 0;
    // No player has been spawned, and no Step follows: the callback has to run within Fire, or
    // whatever waits for the heal would not go on.
    heal.Fire(context, {&owner, [&] { ++called; }});
    EXPECT_EQ(called, 1);
}

TEST_F(RoguelikeRewardsTest, TheUpgradeListShowsTheSkillsInTheOrderTheyWereGot) {
    const auto* swift = Content::Load<InventoryItemBase>("items/skills/swift-step");
    const auto* second = Content::Load<InventoryItemBase>("items/skills/second-wind");
    // The skills are picked up in the reverse of the order they were loaded above, so a list
    // sorted by loading would fail the checks below.
    Hold(second);
    Hold(swift);
    const Ref<RoguelikeUpgradeUIElsSpawner> list =
        Spawn<RoguelikeUpgradeUIElsSpawner>(R"({"name": "List", "components": {"RoguelikeUpgradeUIElsSpawner": {
            "template": "ui/kit/list-entry", "clearChildrenAtStart": false}}})");
    Step();
    ASSERT_EQ(list->GetItems().size(), 2u);
    EXPECT_EQ(list->GetItems()[0].get(), second);
    EXPECT_EQ(list->GetItems()[1].get(), swift);
    // One element is spawned for each item, so the two counts have to match.
    EXPECT_EQ(list->Elements().size(), 2u);
}

} // namespace
} // namespace Velmora::Game
