/*
 * Checks how a shop offers entries, prices them, hands items over, takes payment and saves its
 * purchase counts. The fixture registers small JSON assets, an inventory set and a wallet table,
 * and a ShopInstance is built over these and a preset. Tests that buy call RefreshPurchaseOptions
 * first, because it fills the list they index and creates the status in which purchases are
 * counted. Wallet and Held then read back both sides of a purchase, money and items.
 */
#include "Support/GameTest.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/ItemSystem/Economy/Shop/ShopCurrency.h"
#include "Common/ItemSystem/Economy/Shop/ShopInstance.h"
#include "Common/ItemSystem/Inventory.h"
#include "Common/ItemSystem/Wallet.h"
#include "Engine/Content/Content.h"
#include "Engine/Content/Json.h"
#include "VelmoraGame/PlayerItems/KeyItem.h"

#include <limits>

namespace Velmora {

using Common::ShopEntry;
using Common::ShopInstance;

namespace {

// Members are initialised in declaration order, so coins has to stay above wallets, which is built
// from that pointer.
struct ShopInstanceTest : GameTest {
    Common::ShopCurrency* coins = AddAsset<Common::ShopCurrency>("shop-test/coins", R"({"type": "ShopCurrency"})");
    Game::KeyItem* lantern = AddItem("lantern");
    Game::KeyItem* map = AddItem("map");
    Game::KeyItem* pass = AddItem("pass");
    Common::FlagVariable* open = AddAsset<Common::FlagVariable>(
        "shop-test/open", R"({"type": "FlagVariable", "_id": "shop-test-open", "scope": "Game"})");
    Common::InventorySet inventories{{.inventoryIds = {"keys"}}};
    Common::WalletTable wallets{{coins}};

    Game::KeyItem* AddItem(const std::string& name) {
        return AddAsset<Game::KeyItem>("shop-test/" + name, R"({"type": "KeyItem", "displayName": ")" + name + R"("})");
    }
    Common::Wallet& Wallet() { return wallets.GetWalletFor(*coins); }
    int Held(const Game::KeyItem& item) { return inventories.GetInventoryFor(item).GetItemCount(item); }

    /// Two packs: one always on sale, one on sale while "open" is up.
    const Common::ShopAsset& Preset() {
        // The packs are listed as always, then secret, so the options come out as lantern 0, map
        // 1, pass 2 and, once the flag is up, the second map entry at 3. The tests rely on these
        // positions.
        AddFile("shop-test/gated.json", R"({"type": "ConditionGraphAsset", "nodes": {
            "start": {"type": "ConditionGraphStartNode", "condition": "open"},
            "open": {"type": "FlagVariableNode", "variable": "shop-test/open"}}})");
        AddFile("shop-test/always.json", R"({"type": "ShopStockPack", "defaultCurrency": "shop-test/coins",
            "entries": [
                {"item": "shop-test/lantern", "startingPrice": 10, "priceChangeTable": [12, 15], "stock": 3},
                {"item": "shop-test/map", "startingPrice": 5, "limited": false},
                {"item": "shop-test/pass", "startingPrice": 0, "stock": 0}]})");
        AddFile("shop-test/secret.json", R"({"type": "ShopStockPack", "defaultCurrency": "shop-test/coins",
            "condition": "shop-test/gated",
            "entries": [{"item": "shop-test/map", "startingPrice": 1, "itemRequirements": "shop-test/lantern"}]})");
        return *AddAsset<Common::ShopAsset>(
            "shop-test/shop", R"({"type": "ShopAsset", "stockPacks": ["shop-test/always", "shop-test/secret"]})");
    }
};

// No purchases give the starting price; n purchases read place n - 1 of the table, held at its
// last place. With 10 and {12, 15}, 1 gives 12, 2 gives 15 and 9 still gives 15.
TEST_F(ShopInstanceTest, PricesFollowTheTableAndTheLastOneHolds) {
    ShopEntry entry;
    entry.startingPrice = 10;
    entry.priceChangeTable = {12, 15};
    const std::pair<int, int> cases[] = {{0, 10}, {1, 12}, {2, 15}, {3, 15}, {9, 15}};
    for (const auto& [purchases, price] : cases)
        EXPECT_EQ(entry.CalculatePrice(purchases), price) << purchases << " purchases";
    entry.priceChangeTable.clear();
    EXPECT_EQ(entry.CalculatePrice(4), 10) << "an empty table keeps the starting price";
}

TEST_F(ShopInstanceTest, OnlyEnabledPacksAreOfferedAndEachEntryIsJudgedOnItsOwn) {
    ShopInstance shop(inventories, Preset(), wallets);
    shop.RefreshPurchaseOptions();
    ASSERT_EQ(shop.PurchaseOptions().size(), 3u) << "the gated pack is closed";
    const ShopEntry& lanternEntry = *shop.PurchaseOptions()[0];
    const ShopEntry& mapEntry = *shop.PurchaseOptions()[1];
    const ShopEntry& passEntry = *shop.PurchaseOptions()[2];
    EXPECT_EQ(lanternEntry.Currency(), coins) << "the pack's currency";
    EXPECT_FALSE(shop.IsSoldOut(lanternEntry));
    EXPECT_FALSE(shop.IsSoldOut(mapEntry));
    EXPECT_TRUE(shop.IsSoldOut(passEntry)) << "stock 0 is sold out from the start";

    open->ForceValueTo(true);
    shop.RefreshPurchaseOptions();
    // Asserted before index 3 is read, so a missing entry ends the test instead of reading past
    // the list.
    ASSERT_EQ(shop.PurchaseOptions().size(), 4u);
    const ShopEntry& secret = *shop.PurchaseOptions()[3];
    EXPECT_FALSE(shop.IsPurchaseLocked(secret)) << "never collected";
    // Adding 0 moves the lantern from -1, never collected, to 0, known but not held; the add after
    // it makes the count 1.
    inventories.GetInventory("keys").Add(*lantern, 0);
    EXPECT_FALSE(shop.IsPurchaseLocked(secret)) << "known, not held";
    inventories.GetInventory("keys").Add(*lantern, 1);
    EXPECT_TRUE(shop.IsPurchaseLocked(secret)) << "held locks it";
}

TEST_F(ShopInstanceTest, APurchaseAddsTheItemsCountsOnceAndPaysEveryUnit) {
    ShopInstance shop(inventories, Preset(), wallets);
    shop.RefreshPurchaseOptions();
    Wallet().Gain(100);
    std::vector<std::string> events;
    inventories.GetInventory("keys").ItemPickedUp.Subscribe(owner, [&] { events.push_back("picked"); });
    Wallet().BalanceChanged.Subscribe(owner, [&] { events.push_back("paid"); });

    // Three units at 5 come to 15, which takes 100 down to 85. The purchase count, not the number
    // of units, moves an entry along its price table.
    const ShopEntry& mapEntry = *shop.PurchaseOptions()[1];
    shop.PerformPurchase(mapEntry, 3);
    EXPECT_EQ(Held(*map), 3);
    EXPECT_EQ(Wallet().Balance(), 85);
    EXPECT_EQ(shop.GetStatus(mapEntry).purchased, 1) << "one purchase, however many units";
    EXPECT_EQ(events, (std::vector<std::string>{"picked", "paid"})) << "the item comes before the payment";

    // Each purchase is priced with the count before it: 10 at 0, 12 at 1 and 15 at 2. The third
    // uses up the stock of 3.
    const ShopEntry& lanternEntry = *shop.PurchaseOptions()[0];
    for (int i = 0; i < 3; ++i)
        shop.PerformPurchase(lanternEntry, 1);
    EXPECT_EQ(Wallet().Balance(), 85 - 10 - 12 - 15);
    EXPECT_TRUE(shop.IsSoldOut(lanternEntry));

    events.clear();
    // The pass counts as sold out, yet the purchase goes through, so PerformPurchase leaves that
    // check to its caller. A total of 0 does not touch the wallet.
    shop.PerformPurchase(*shop.PurchaseOptions()[2], 1);
    EXPECT_EQ(Held(*pass), 1) << "a free entry is handed over";
    EXPECT_EQ(events, (std::vector<std::string>{"picked"})) << "and nothing is paid";
}

TEST_F(ShopInstanceTest, ANegativeTotalIsLoggedAndNotPaid) {
    ShopInstance shop(inventories, Preset(), wallets);
    shop.RefreshPurchaseOptions();
    ExpectError("Shop Entry map has negative total price");
    // -2 units at 5 make a total of -10. That skips the payment alone: the item is still added,
    // from never collected to -2, and the purchase is still counted.
    shop.PerformPurchase(*shop.PurchaseOptions()[1], -2);
    EXPECT_EQ(Held(*map), -2);
    EXPECT_EQ(Wallet().Balance(), 0);
    EXPECT_EQ(shop.GetStatus(*shop.PurchaseOptions()[1]).purchased, 1);
}

TEST_F(ShopInstanceTest, ATotalBeyondThirtyTwoBitsIsPaidInFullNotWrappedAround) {
    AddFile("shop-test/dear.json", R"({"type": "ShopStockPack", "defaultCurrency": "shop-test/coins",
        "entries": [{"item": "shop-test/map", "startingPrice": 1500000000, "limited": false}]})");
    ShopInstance shop(inventories,
                      *AddAsset<Common::ShopAsset>("shop-test/dear-shop",
                                                   R"({"type": "ShopAsset", "stockPacks": ["shop-test/dear"]})"),
                      wallets);
    shop.RefreshPurchaseOptions();
    // The total is 3 x 1500000000 = 4500000000; wrapped to 32 bits it would be a mere 205032704.
    // Paid in full it takes 2000000000 to -2500000000, which is held at the lowest int,
    // -2147483648.
    Wallet().Gain(2000000000);
    shop.PerformPurchase(*shop.PurchaseOptions()[0], 3);
    EXPECT_EQ(Held(*map), 3);
    EXPECT_EQ(Wallet().Balance(), std::numeric_limits<int>::min()) << "a debt as deep as a balance goes";
}

TEST_F(ShopInstanceTest, QuestionsBeforeTheShopOfferedAnEntryFail) {
    ShopInstance shop(inventories, Preset(), wallets);
    // Taken straight from the pack with no refresh before it, so the shop has no status for this
    // entry and both lookups throw.
    const ShopEntry& entry = Content::Load<Common::ShopStockPack>("shop-test/always")->entries[0];
    EXPECT_THROW(shop.GetStatus(entry), MissingKeyError);
    EXPECT_THROW(shop.IsSoldOut(entry), MissingKeyError);
}

TEST_F(ShopInstanceTest, TheRecordKeepsEveryPackByPositionAndNullsForEntriesNeverOffered) {
    ShopInstance shop(inventories, Preset(), wallets);
    shop.RefreshPurchaseOptions();
    shop.PerformPurchase(*shop.PurchaseOptions()[0], 1);
    const ShopInstance::SaveData saved = shop.GetSaveData();
    // The closed secret pack still has its place, with null for its entry, so that packs and
    // entries can be matched by position on loading.
    EXPECT_EQ(WriteValue(saved), Json::Parse(R"({"stockPacksData": [
        {"entryStatuses": [{"purchased": 1}, {"purchased": 0}, {"purchased": 0}]},
        {"entryStatuses": [null]}]})"));

    ShopInstance loaded(inventories, Preset(), wallets);
    loaded.RefreshPurchaseOptions();
    // Bought once beforehand, so a load that read null as zero would show 0 for the map. The
    // lantern takes its 1 from the record, which puts its price at the first table place, 12.
    loaded.PerformPurchase(*loaded.PurchaseOptions()[1], 1);
    ShopInstance::SaveData partial = saved;
    partial.stockPacksData[0].entryStatuses[1] = std::nullopt;
    loaded.LoadSaveData(partial);
    EXPECT_EQ(loaded.GetStatus(*loaded.PurchaseOptions()[0]).purchased, 1);
    EXPECT_EQ(loaded.GetStatus(*loaded.PurchaseOptions()[1]).purchased, 1) << "a null leaves the entry as it was";
    EXPECT_EQ(loaded.PurchaseOptions()[0]->GetPrice(), 12);

    // Three packs against the preset's two, then two entries against the secret pack's one. The
    // surplus is refused even where the extra entry is null.
    ShopInstance::SaveData tooLong = saved;
    tooLong.stockPacksData.push_back({});
    EXPECT_THROW(loaded.LoadSaveData(tooLong), OutOfRangeError);
    tooLong = saved;
    tooLong.stockPacksData[1].entryStatuses.push_back(std::nullopt);
    EXPECT_THROW(loaded.LoadSaveData(tooLong), OutOfRangeError);
}

TEST_F(ShopInstanceTest, AnEntryWithoutACurrencyFailsBeforeHandingAnythingOver) {
    ShopEntry entry;
    entry.item = map;
    // Handed to the preset by address, so the pack has to outlive preset and shop. Neither it nor
    // its entry is given a currency.
    const Common::ManualShopStockPack pack({entry});
    const Common::ManualShopPreset preset(nullptr, nullptr, {&pack});
    ShopInstance shop(inventories, preset, wallets);
    shop.RefreshPurchaseOptions();
    EXPECT_THROW(shop.PerformPurchase(*shop.PurchaseOptions()[0], 1), MissingKeyError);
    EXPECT_EQ(Held(*map), -1);
}

} // namespace
} // namespace Velmora
