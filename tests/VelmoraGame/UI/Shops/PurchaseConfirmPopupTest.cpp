/*
 * Runs the purchase confirmation popup against a small shop built in memory and checks the amount,
 * the price, the events and the answer it gives its caller. The fixture creates the currency,
 * wallets and stock, then Open spawns a popup for one stock entry and records what it reports in
 * answers and events. Tests drive the popup through direction input, direct calls or its buttons
 * and compare those records. A popup must answer exactly once, whether it is confirmed, cancelled
 * or just closed.
 */
#include "Support/GameTest.h"

#include "Common/ItemSystem/Economy/Shop/ShopCurrency.h"
#include "Common/ItemSystem/Economy/Shop/ShopInstance.h"
#include "Common/ItemSystem/Inventory.h"
#include "Common/ItemSystem/Wallet.h"
#include "Engine/Content/Content.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Text/Text.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Selectable.h"
#include "VelmoraGame/Input/InputInstructionElement.h"
#include "VelmoraGame/Input/InputInstructionPanel.h"
#include "VelmoraGame/PlayerItems/KeyItem.h"
#include "VelmoraGame/UI/Shops/PurchaseConfirmPopup.h"

namespace Velmora {
namespace {

using Game::PurchaseConfirmPopup;

// Member order matters: wallets is initialised from coins, so coins must be declared before it.
// The shop is only a pointer because it needs the files that the constructor body adds.
struct PurchaseConfirmPopupTest : GameTest {
    Common::ShopCurrency* coins = AddAsset<Common::ShopCurrency>("popup-test/coins", R"({"type": "ShopCurrency"})");
    Common::InventorySet inventories{{.inventoryIds = {"keys"}}};
    Common::WalletTable wallets{{coins}};
    std::unique_ptr<Common::ShopInstance> shop;
    std::vector<std::pair<bool, int>> answers;
    std::vector<std::string> events;

    PurchaseConfirmPopupTest() {
        AddFile("popup-test/rope.json", R"({"type": "KeyItem", "displayName": "Rope"})");
        // Tests pick entries by position: 0 is the limited one, 1 costs 10 without a limit, 2 is
        // free and 3 costs 1,500,000,000. Reordering them or inserting one in the middle changes
        // what each Open call tests.
        AddFile("popup-test/pack.json", R"({"type": "ShopStockPack", "defaultCurrency": "popup-test/coins",
            "entries": [{"item": "popup-test/rope", "startingPrice": 10},
                        {"item": "popup-test/rope", "startingPrice": 10, "limited": false},
                        {"item": "popup-test/rope", "startingPrice": 0, "limited": false},
                        {"item": "popup-test/rope", "startingPrice": 1500000000, "limited": false}]})");
        shop = std::make_unique<Common::ShopInstance>(
            inventories,
            *AddAsset<Common::ShopAsset>("popup-test/shop",
                                         R"({"type": "ShopAsset", "stockPacks": ["popup-test/pack"]})"),
            wallets);
        // Open indexes PurchaseOptions, so the list has to be filled before any test body runs.
        shop->RefreshPurchaseOptions();
    }

    // Subscribes after Setup, so anything raised while the popup is being set up is not recorded
    // and events holds only what the test itself caused. The index is not checked, so entry must
    // be one of the four in the pack.
    Ref<PurchaseConfirmPopup> Open(int entry) {
        const Ref<PurchaseConfirmPopup> popup = Common::Popup::Spawn<PurchaseConfirmPopup>(true);
        popup->Setup(*shop->PurchaseOptions()[static_cast<std::size_t>(entry)],
                     {&owner, [this](bool success, int amount) { answers.emplace_back(success, amount); }});
        popup->onAmountChange.Subscribe(owner, [this] { events.push_back("change"); });
        popup->onAmountChangeFail.Subscribe(owner, [this] { events.push_back("fail"); });
        return popup;
    }
};

TEST_F(PurchaseConfirmPopupTest, ItNamesTheControlsThatBuyAndGoBack) {
    const Ref<PurchaseConfirmPopup> popup = Open(1);
    Step(2);
    // Inactive objects are included, so the panel is found even if it is not being shown at this
    // moment.
    const Ref<Game::InputInstructionPanel> prompts =
        popup->GetObject().GetComponentInChildren<Game::InputInstructionPanel>(Inactive::Include);
    ASSERT_TRUE(prompts);
    for (const auto& [action, result] : {std::pair{"UI/Submit", "Buy"}, std::pair{"UI/Cancel", "Back"}}) {
        const Ref<Game::InputInstructionElement> prompt = prompts->Prompt(action);
        ASSERT_TRUE(prompt) << action;
        EXPECT_EQ(prompt->resultTextBox->GetText(), result);
    }
}

TEST_F(PurchaseConfirmPopupTest, ALimitedEntryBuysOneAndIgnoresTheAmountInputs) {
    const Ref<PurchaseConfirmPopup> popup = Open(0);
    EXPECT_TRUE(popup->FixedAmount());
    EXPECT_FALSE(popup->amountPanel->GetObject().ActiveSelf());
    // Neither the upward push nor the decrease may leave a trace: a refused change would normally
    // record "fail", but with a fixed amount the input is dropped before any event.
    popup->OnUpDownInput({0, 1});
    popup->TryDecrease();
    EXPECT_EQ(popup->Amount(), 1);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(popup->itemLabel->GetText(), "Rope");
    EXPECT_EQ(popup->priceLabel->GetText(), "10");
}

TEST_F(PurchaseConfirmPopupTest, TheAmountGoesAsFarAsTheWalletReachesAndNeverBelowOne) {
    // At 10 each, 35 coins pay for three, while four would cost 40.
    wallets.GetWalletFor(*coins).Gain(35);
    const Ref<PurchaseConfirmPopup> popup = Open(1);
    EXPECT_TRUE(popup->amountPanel->GetObject().ActiveSelf());
    // The popup opens at 1, so this is refused and gives the first "fail". The three upward pushes
    // then go 1 to 2, 2 to 3 and a refusal at 4, which gives "change", "change", "fail".
    popup->OnUpDownInput({0, -1});
    for (int i = 0; i < 3; ++i)
        popup->OnUpDownInput({0.2f, 1});
    popup->OnUpDownInput({1, 0.5f});
    EXPECT_EQ(popup->Amount(), 3) << "a mostly sideways push does nothing";
    EXPECT_EQ(popup->CurrentPrice(), 30);
    EXPECT_EQ(popup->amountLabel->GetText(), "3");
    EXPECT_EQ(events, (std::vector<std::string>{"fail", "change", "change", "fail"}));
    popup->Confirm();
    EXPECT_EQ(answers, (std::vector<std::pair<bool, int>>{{true, 3}}));
}

TEST_F(PurchaseConfirmPopupTest, AFreeEntryStopsAtNinetyNine) {
    const Ref<PurchaseConfirmPopup> popup = Open(2);
    // The wallet is empty, but a price of 0 makes every amount affordable, so only the popup's own
    // cap can stop 120 increases. MaxAmount is an exclusive bound, one above the highest amount
    // reached.
    for (int i = 0; i < 120; ++i)
        popup->TryIncrease();
    EXPECT_EQ(popup->Amount(), PurchaseConfirmPopup::MaxAmount - 1);
}

TEST_F(PurchaseConfirmPopupTest, ATotalBeyondTheWalletIsRefusedHoweverLargeItsProduct) {
    // The wallet covers one unit but not two. The total for two exceeds 2,147,483,647, the largest
    // 32-bit signed value, so a product computed in that width could wrap to a negative number and
    // look affordable.
    wallets.GetWalletFor(*coins).Gain(2000000000);
    const Ref<PurchaseConfirmPopup> popup = Open(3);
    popup->TryIncrease();
    EXPECT_EQ(popup->Amount(), 1) << "two cost 3,000,000,000";
    EXPECT_EQ(events, (std::vector<std::string>{"fail"}));
    EXPECT_EQ(popup->priceLabel->GetText(), "1500000000");
}

TEST_F(PurchaseConfirmPopupTest, ClosingWithoutConfirmingAnswersFailureOnce) {
    const Ref<PurchaseConfirmPopup> popup = Open(1);
    // Cancel already delivers the failure, and the Close that follows must see that an answer was
    // given and stay silent. The failure still carries the current amount, here 1.
    popup->Cancel();
    EXPECT_TRUE(popup->firedCallback());
    popup->Close();
    Step();
    EXPECT_EQ(answers, (std::vector<std::pair<bool, int>>{{false, 1}}));

    // Here nothing was answered before closing, so Close itself has to report the failure;
    // otherwise the caller would wait for ever.
    Open(1)->Close();
    Step();
    EXPECT_EQ(answers.size(), 2u) << "a popup closed unanswered answers failure";
    EXPECT_FALSE(answers[1].first);
}

TEST_F(PurchaseConfirmPopupTest, TheTouchButtonsChangeTheAmountAndBuyOnceEvenWithSubmitOnTop) {
    wallets.GetWalletFor(*coins).Gain(35);
    const Ref<PurchaseConfirmPopup> popup = Open(1);
    // Presses the real Button found by its path below the popup's root, so the wiring in the
    // popup's asset is tested too. Renaming one of those objects breaks these tests.
    const auto press = [](const Ref<PurchaseConfirmPopup>& on, const char* path) {
        on->GetObject().Find(path)->GetComponent<Button>()->Press();
    };
    int confirmed = 0;
    popup->onConfirm.Subscribe(owner, [&] { ++confirmed; });
    // The amount goes 1, 2, 3 and back to 2, within the three that 35 coins allow.
    press(popup, "Panel/Amount/More");
    press(popup, "Panel/Amount/More");
    press(popup, "Panel/Amount/Less");
    EXPECT_EQ(popup->Amount(), 2);
    press(popup, "Panel/Buy");
    // Confirming again before a frame has passed stands for the submit input arriving together
    // with the button press. The second call must neither answer again nor raise onConfirm again.
    popup->Confirm();
    Step();
    EXPECT_EQ(answers, (std::vector<std::pair<bool, int>>{{true, 2}}));
    EXPECT_EQ(confirmed, 1);

    press(Open(1), "Panel/Back");
    Step();
    // An ASSERT rather than an EXPECT, because the next line reads answers[1] and must not run
    // when it is absent.
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_FALSE(answers[1].first) << "back answers failure";
}

} // namespace
} // namespace Velmora
