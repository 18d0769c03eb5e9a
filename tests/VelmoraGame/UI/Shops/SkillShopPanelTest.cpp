/*
 * Puts one item in the session's skill shop, shows it in a SkillShopPanel and checks that a click
 * buys immediately. The fixture supplies the shop files and starts a regular save, and the test
 * then clicks the panel's single row and follows the effect through the wallet, the item count and
 * the shop's price.
 */
#include "Support/GameTest.h"

#include "Common/ItemSystem/Economy/Shop/ShopInstance.h"
#include "Common/ItemSystem/Economy/UI/ShopUI.h"
#include "Common/ItemSystem/Wallet.h"
#include "Engine/Content/Content.h"
#include "VelmoraGame/Economy/VelmoraEconomy.h"
#include "VelmoraGame/Persistence/PersistenceManager.h"
#include "VelmoraGame/UI/Shops/ShopScreens.h"
#include "VelmoraGame/VelmoraGameStateManager.h"
#include "VelmoraGame/VelmoraUtils.h"

namespace Velmora {
namespace {

using namespace Game;

// The session's skill shop, which the story leaves empty, is given a candle for one varodi.
struct SkillShopPanelTest : GameTest {
    // The shop files are added before the save slot is created, so the session finds the stocked
    // shop and not the empty one.
    SkillShopPanelTest() {
        AddFile("economy/shops/skill-shop.json", R"({"type": "ShopAsset", "stockPacks": ["test/skill-pack"]})");
        // The single price change entry is what the item costs once one has been sold: 1 at first,
        // then 2.
        AddFile("test/skill-pack.json", R"({"type": "ShopStockPack", "defaultCurrency": "economy/currencies/varodi",
            "entries": [{"item": "items/shop/candle", "startingPrice": 1, "priceChangeTable": [2]}]})");
        const Ref<PersistenceManager> persistence = PersistenceManager::Instance();
        persistence->SetGameMode(VelmoraGameMode::Regular);
        persistence->SetActiveSaveSlotIndex(0);
        persistence->CreateNewSaveSlot(0, VelmoraDifficultySetting::Regular);
        Step();
    }
};

TEST_F(SkillShopPanelTest, ShowsTheSessionsSkillShopAndSellsAtOnceOneUnitAClick) {
    // The uiElsParent value names the child object Rows, under which the panel places one row for
    // each purchase option.
    const Ref<SkillShopPanel> panel = Spawn<SkillShopPanel>(R"({"name": "Skills",
        "components": {"RectTransform": {}, "SkillShopPanel": {"uiElsParent": "Rows",
                       "_defaultUIElementTemplate": "ui/shop/row"}},
        "children": [{"name": "Rows", "components": {"RectTransform": {}}}]})");
    Step();
    ASSERT_EQ(panel->UIEls().size(), 1u);
    const auto& candle = *Content::Load<Common::InventoryItemBase>("items/shop/candle");
    Common::Wallet& varodi = VelmoraEconomy::Instance().VarodiWallet();
    // Three coins would pay for more than one unit, so the remaining balance of 2 shows that a
    // click takes a single unit and charges the price from before the increase.
    varodi.ResetBalanceTo(3);
    panel->UIEls()[0]->OnClicked();
    EXPECT_EQ(varodi.Balance(), 2) << "no confirmation popup: one unit at its price";
    EXPECT_EQ(VelmoraUtils::GetCount(candle), 1);
    // Asks the session's own shop, not the panel, for the new price, which shows that the panel
    // sold from that shop and not from a copy.
    const Common::ShopInstance& shop = VelmoraEconomy::Instance().SkillShop();
    EXPECT_EQ(shop.CalculatePrice(*shop.PurchaseOptions()[0]), 2) << "the skill shop's own price moved";
}

} // namespace
} // namespace Velmora
