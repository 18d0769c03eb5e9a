/*
 * Checks three displays that follow the session's money and items: a counter that appears on
 * gains, a plain balance label and a row of held key items. The fixture starts a regular save, and
 * each test spawns one display, runs a Step so that it is set up, and then changes the wallet or
 * inventory directly. Most results are read without another frame, so the displays must react to
 * the change itself, while the counter's delays are tested with Advance.
 */
#include "Support/GameTest.h"

#include "Common/ItemSystem/Inventory.h"
#include "Common/ItemSystem/Wallet.h"
#include "Common/UI/Widgets/Labels.h"
#include "Engine/Content/Content.h"
#include "Engine/Text/Text.h"
#include "Engine/UI/Canvas.h"
#include "VelmoraGame/Economy/VelmoraEconomy.h"
#include "VelmoraGame/Persistence/PersistenceManager.h"
#include "VelmoraGame/PlayerItems/KeyItem.h"
#include "VelmoraGame/UI/KeyItems/KeyItemsPanel.h"
#include "VelmoraGame/UI/Shops/GenericWalletBalanceDisplay.h"
#include "VelmoraGame/UI/Shops/WalletNotificationDisplay.h"
#include "VelmoraGame/VelmoraGameStateManager.h"

namespace Velmora {
namespace {

using namespace Game;

struct WalletDisplaysTest : GameTest {
    Ref<VelmoraGameStateManager> session;

    WalletDisplaysTest() {
        const Ref<PersistenceManager> persistence = PersistenceManager::Instance();
        persistence->SetGameMode(VelmoraGameMode::Regular);
        persistence->SetActiveSaveSlotIndex(0);
        persistence->CreateNewSaveSlot(0, VelmoraDifficultySetting::Regular);
        // Fetched only after the save slot exists, since Coins and the inventories are reached
        // through this session.
        session = VelmoraGameStateManager::Instance();
        Step();
    }
    Common::Wallet& Coins() { return session->Economy().VarodiWallet(); }
    // Builds the JSON of a child object holding a GenericLabel. In its references the part before
    // the colon is an object path, with "." for the object itself, and the part after it is the
    // component. The text starts at "0", which the counter test relies on.
    static std::string Label(const std::string& name) {
        return R"({"name": ")" + name +
               R"(", "components": {"GenericLabel": {"text": "Text:Text", "canvasGroup": ".:CanvasGroup"},
                   "CanvasGroup": {}}, "children": [{"name": "Text", "components": {"Text": {"text": "0"}}}]})";
    }
};

TEST_F(WalletDisplaysTest, GainsCloseTogetherAreCountedUpOnceAndSpendsNeverWakeTheCounter) {
    const Ref<WalletNotificationDisplay> counter = Spawn<WalletNotificationDisplay>(R"({"name": "Counter",
        "components": {"CanvasGroup": {}, "WalletNotificationDisplay": {"cg": ".:CanvasGroup",
            "balanceLabel": "Balance:GenericLabel", "gainLabel": "Gain:GenericLabel",
            "currency": "economy/currencies/varodi"}},
        "children": [)" + Label("Balance") + "," + Label("Gain") + "]}");
    Step();
    EXPECT_EQ(counter->cg->alpha, 0) << "hidden until a gain";
    Coins().Spend(3);
    // Besides checking that a reset does not wake the counter, this gives a known balance of 0, so
    // the later gains of 5 and 7 must end at exactly 12.
    Coins().ResetBalanceTo(0);
    Step(10);
    EXPECT_EQ(counter->cg->alpha, 0);

    Coins().Gain(5);
    // The second gain comes while the first is still waiting, so both must merge into one
    // notification: the gain label reads 5 + 7 = 12.
    Advance(0.2);
    Coins().Gain(7);
    EXPECT_EQ(counter->gainLabel->text->GetText(), "12");
    Advance(0.3);
    EXPECT_EQ(counter->balanceLabel->text->GetText(), "0") << "the count waits for the gains to settle";
    // By now 1.5 s have passed since the second gain, enough for the wait and the count up to
    // finish while the counter is still fully visible.
    Advance(1.2);
    EXPECT_EQ(counter->cg->alpha, 1);
    EXPECT_EQ(counter->balanceLabel->text->GetText(), "12");
    // That makes 4 s since the last gain, by which time the counter must have faded out
    // completely.
    Advance(2.5);
    EXPECT_EQ(counter->cg->alpha, 0) << "hidden again after showing the balance";
}

TEST_F(WalletDisplaysTest, ABalanceLabelShowsItsCurrencyAndFollowsItsWallet) {
    const Ref<GenericWalletBalanceDisplay> label = Spawn<GenericWalletBalanceDisplay>(R"({"name": "Coins",
        "components": {"Text": {}, "UiImage": {}, "GenericWalletBalanceDisplay": {"text": ".:Text", "icon": ".:UiImage",
            "currency": "economy/currencies/varodi"}}})");
    Step();
    // The new save starts with an empty wallet, so the label must read exactly the 17 gained.
    Coins().Gain(17);
    EXPECT_EQ(label->text->GetText(), "17");
    // The image was spawned without a sprite, so the one found here can only have been set by the
    // display.
    EXPECT_NE(label->icon->sprite, nullptr);
}

TEST_F(WalletDisplaysTest, TheKeyItemsRowShowsHeldKeysWithACountFromTwoAndDropsSpentOnes) {
    const Ref<KeyItemsPanel> row = Spawn<KeyItemsPanel>(R"({"name": "Keys", "components": {"RectTransform": {},
        "KeyItemsPanel": {"elementTemplate": "ui/shop/key-item"}}})");
    Step();
    const auto* token = Content::Load<KeyItem>("items/shop/ferry-token");
    // The JSON gives this key neither a sprite nor a name. It stays in the inventory to the end,
    // yet the row must count as empty both before the token comes and after it is spent.
    const auto* bare = AddAsset<KeyItem>("keys-test/bare", R"({"type": "KeyItem"})");
    Common::Inventory& keys = session->Inventories().GetInventory("keys");
    keys.Add(*bare, 1);
    EXPECT_TRUE(row->Elements().empty()) << "an item without a sprite is not shown";
    keys.Add(*token, 1);
    ASSERT_EQ(row->Elements().size(), 1u);
    // The reference is kept across the second Add, so the row has to update the existing element
    // and not replace it. It must not be used after the Spend below, which removes the element.
    const KeyItemsPanelElement& element = *row->Elements().At(token);
    // A single key shows no number; the count label becomes active only from two.
    EXPECT_FALSE(element.text->GetObject().ActiveSelf());
    keys.Add(*token, 1);
    EXPECT_TRUE(element.text->GetObject().ActiveSelf());
    EXPECT_EQ(element.text->GetText(), "2");
    keys.Spend(*token, 2);
    EXPECT_TRUE(row->Elements().empty());
}

} // namespace
} // namespace Velmora
