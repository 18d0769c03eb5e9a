/*
 * Tests the money side of a play session: wallets, shops, the skill shop and the save record made
 * from them. The fixture writes a small economy as JSON, with a stall paid in coins and a skill
 * shop paid in points, both selling the same bell. Each test builds one or more VelmoraEconomy
 * sessions from Config() and buys through RefreshPurchaseOptions() and PerformPurchase(). Shop
 * entries and the collected flag are shared between sessions, while balances and purchase counts
 * belong to one session.
 */
#include "Support/GameTest.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/ItemSystem/Economy/Shop/ShopCurrency.h"
#include "Common/ItemSystem/Inventory.h"
#include "Common/ItemSystem/Wallet.h"
#include "Engine/Content/Content.h"
#include "VelmoraGame/Economy/VelmoraEconomy.h"
#include "VelmoraGame/PlayerItems/KeyItem.h"

namespace Velmora {

using Game::EconomyConfigs;
using Game::VelmoraEconomy;

namespace {

struct VelmoraEconomyTest : GameTest {
    // The flag counts its raises, so a second raise for skill points would show as 2.
    Common::FlagVariable* collected = AddAsset<Common::FlagVariable>(
        "eco-test/collected", R"({"type": "FlagVariable", "_id": "eco-test-collected", "scope": "Game"})");
    Common::InventorySet inventories{{.inventoryIds = {"keys"}}};

    VelmoraEconomyTest() {
        AddFile("eco-test/coins.json", R"({"type": "ShopCurrency", "_id": "eco-coins"})");
        AddFile("eco-test/points.json", R"({"type": "ShopCurrency", "_id": "eco-points"})");
        AddFile("eco-test/refs.json", R"({"type": "CurrencyRefs",
            "allItems": {"eco-coins": "eco-test/coins", "eco-points": "eco-test/points"}})");
        AddFile("eco-test/bell.json", R"({"type": "KeyItem", "_id": "eco-bell", "displayName": "Bell"})");
        // The first bell costs 4 coins; after one purchase the price comes from the table and is
        // 6. The skill pack does the same with 1 and 2 points, so a price tells which shop it
        // comes from and whether something was bought there.
        AddFile("eco-test/pack.json", R"({"type": "ShopStockPack", "defaultCurrency": "eco-test/coins",
            "entries": [{"item": "eco-test/bell", "startingPrice": 4, "priceChangeTable": [6]}]})");
        AddFile("eco-test/stall.json", R"({"type": "ShopAsset", "stockPacks": ["eco-test/pack"]})");
        AddFile("eco-test/skill-pack.json", R"({"type": "ShopStockPack", "defaultCurrency": "eco-test/points",
            "entries": [{"item": "eco-test/bell", "startingPrice": 1, "priceChangeTable": [2]}]})");
        AddFile("eco-test/skills.json", R"({"type": "ShopAsset", "stockPacks": ["eco-test/skill-pack"]})");
    }

    const EconomyConfigs& Config(const std::string& shops = R"({"stall": "eco-test/stall"})") {
        // Each call writes to a path of its own, config-1, config-2 and so on, so two sessions in
        // one test do not share a config asset.
        const std::string path = "eco-test/config-" + std::to_string(++configs_);
        return *AddAsset<EconomyConfigs>(path, R"({"type": "EconomyConfigs",
            "skillShop": "eco-test/skills", "shopsById": )" +
                                                   shops + R"(,
            "currencies": ["eco-test/coins", "eco-test/points"], "skillPointRef": "eco-test/points",
            "varodiCurrencyRef": "eco-test/coins", "collectedSkillPointFlag": "eco-test/collected"})");
    }
    int configs_ = 0;
    const Common::CurrencyRefs& Refs() { return *Content::Load<Common::CurrencyRefs>("eco-test/refs"); }
};

TEST_F(VelmoraEconomyTest, TheFirstSkillPointRaisesTheCollectedFlagOnce) {
    VelmoraEconomy economy(Config(), inventories);
    economy.VarodiWallet().Gain(5);
    EXPECT_EQ(collected->Value(), 0) << "coins are not skill points";
    economy.SkillPointWallet().Gain(1);
    economy.SkillPointWallet().Spend(1);
    // Spending down to 0 and earning again must not count as a first skill point a second time.
    economy.SkillPointWallet().Gain(2);
    EXPECT_EQ(collected->Value(), 1);

    VelmoraEconomy later(Config(), inventories);
    later.SkillPointWallet().Gain(1);
    EXPECT_EQ(collected->Value(), 1) << "a session that starts with the flag up does not listen";
}

TEST_F(VelmoraEconomyTest, ARecordKeepsBalancesAndStoryShopsButNotTheSkillShop) {
    VelmoraEconomy economy(Config(), inventories);
    economy.VarodiWallet().Gain(20);
    Common::ShopInstance& stall = economy.GetShop("stall");
    // A shop can be looked up by id or by asset, and both ways have to reach the same instance.
    EXPECT_EQ(&economy.GetShop(*Content::Load<Common::ShopAsset>("eco-test/stall")), &stall);
    stall.RefreshPurchaseOptions();
    stall.PerformPurchase(*stall.PurchaseOptions()[0], 1);
    economy.SkillShop().RefreshPurchaseOptions();
    // The skill bell is bought while the wallet is still empty, so the purchase itself does not
    // insist on the balance. The points run 0 - 1 + 3 = 2, the amount found in the record.
    economy.SkillShop().PerformPurchase(*economy.SkillShop().PurchaseOptions()[0], 1);
    economy.SkillPointWallet().Gain(3);
    const VelmoraEconomy::SaveData saved = economy.GetSaveData();
    // Both sides go through Dump(), so the layout of the JSON text does not matter. The coins are
    // 20 - 4 = 16, and the purchase in the skill shop leaves no entry.
    EXPECT_EQ(WriteValue(saved).Dump(), Json::Parse(R"({
        "shopData": {"stall": {"stockPacksData": [{"entryStatuses": [{"purchased": 1}]}]}},
        "skillTreeData": {},
        "currencyAmounts": {"eco-coins": 16, "eco-points": 2}})")
                                            .Dump());

    // The first session has raised the flag. It is lowered by hand so that the check after loading
    // sees a raise made by the load.
    collected->ForceValueTo(false);
    VelmoraEconomy loaded(Config(), inventories);
    loaded.LoadSaveData(saved, Refs());
    EXPECT_EQ(loaded.VarodiWallet().Balance(), 16);
    EXPECT_TRUE(collected->IsUp()) << "a loaded skill-point balance counts as collected";
    Common::ShopInstance& skills = loaded.SkillShop();
    skills.RefreshPurchaseOptions();
    EXPECT_EQ(skills.PurchaseOptions()[0]->GetPrice(), 1) << "the skill shop starts over every session";
    loaded.GetShop("stall").RefreshPurchaseOptions();
    // The one purchase came back from the record, so the next bell costs 6 and not 4.
    EXPECT_EQ(loaded.GetShop("stall").PurchaseOptions()[0]->GetPrice(), 6);

    loaded.Reset();
    EXPECT_EQ(loaded.VarodiWallet().Balance(), 0);
    EXPECT_EQ(loaded.GetShop("stall").GetStatus(*loaded.GetShop("stall").PurchaseOptions()[0]).purchased, 1)
        << "a reset keeps what was bought";
}

TEST_F(VelmoraEconomyTest, AnEndedSessionLeavesNoShopBehindInTheSharedEntries) {
    // The entry belongs to the shared stock, not to the session, so the pointer can still be used
    // after the block. What ends with the session is the way from the entry to its shop, which
    // GetPrice() needs.
    const Common::ShopEntry* bell = nullptr;
    {
        VelmoraEconomy economy(Config(), inventories);
        economy.GetShop("stall").RefreshPurchaseOptions();
        bell = economy.GetShop("stall").PurchaseOptions()[0];
        EXPECT_EQ(bell->GetPrice(), 4);
    }
    EXPECT_THROW(bell->GetPrice(), MissingKeyError) << "the entry no longer reaches the ended session's shop";
    VelmoraEconomy next(Config(), inventories);
    next.GetShop("stall").RefreshPurchaseOptions();
    // The new session is reachable through the same entry, and the price is 4 again because
    // nothing was bought in it.
    EXPECT_EQ(bell->GetPrice(), 4);
}

TEST_F(VelmoraEconomyTest, UnknownIdsAndRepeatedAssetsAreRefused) {
    VelmoraEconomy economy(Config(), inventories);
    EXPECT_THROW(economy.GetShop("nowhere"), MissingKeyError);
    EXPECT_THROW(economy.GetSkillTree("nowhere"), MissingKeyError);
    VelmoraEconomy::SaveData record;
    record.currencyAmounts["eco-points"] = 2;
    record.shopData["gone"] = {};
    EXPECT_THROW(economy.LoadSaveData(record, Refs()), MissingKeyError);
    record.shopData.clear();
    record.currencyAmounts["eco-gems"] = 1;
    EXPECT_THROW(economy.LoadSaveData(record, Refs()), MissingKeyError);
    // A load that throws is not rolled back, so the 2 points from the record are in the wallet
    // although both loads failed.
    EXPECT_EQ(economy.SkillPointWallet().Balance(), 2) << "what came before the failure stays applied";

    // An asset listed under two ids would leave the lookup by asset with two shops to choose from,
    // so the constructor refuses it.
    EXPECT_THROW(VelmoraEconomy(Config(R"({"a": "eco-test/stall", "b": "eco-test/stall"})"), inventories),
                 DuplicateKeyError);
}

} // namespace
} // namespace Velmora
