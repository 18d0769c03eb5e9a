/*
 * Carries one purchase question from Setup to a single answer. Setup stores the entry, its wallet
 * and the callback, subscribes the inputs and fills the labels; the amount then moves one step at
 * a time, and each change redraws the popup. The stored callback also records whether the attempt
 * is still open: Answer empties it, and OnClose cancels if it is still there. Setup has to come
 * before the amount or the price is used, since both depend on pointers it fills.
 */
#include "VelmoraGame/UI/Shops/PurchaseConfirmPopup.h"

#include "Engine/Content/Type.h"
#include "Engine/Input/InputAction.h"
#include "Engine/UI/RectTransform.h"

#include <cmath>

namespace Velmora::Game {

void PurchaseConfirmPopup::Setup(const Common::IItemStockEntry& entry, Common::PurchaseCallback callback) {
    // Only the address is kept, so the entry has to outlive the popup's use of it.
    entry_ = &entry;
    callback_ = std::move(callback);
    localizedItem_ = Common::LocalizeStockItem(entry);
    wallet_ = &entry.GetWallet();
    amount_ = 1;
    confirmed_ = false;
    // Limited shop entries and every skill-tree entry are bought one at a time.
    fixedAmount_ = entry.IsLimited();
    if (amountPanel)
        amountPanel->GetObject().SetActive(!fixedAmount_);
    if (changeAmountInput)
        changeAmountInput->performed.Subscribe(this, &PurchaseConfirmPopup::OnChangeAmountInput);
    if (confirmInput)
        confirmInput->performed.Subscribe(this, &PurchaseConfirmPopup::OnConfirmInput);
    Refresh();
}

std::int64_t PurchaseConfirmPopup::CurrentPrice() const {
    return Common::TotalPrice(entry_->GetPrice(), amount_);
}

void PurchaseConfirmPopup::Refresh() {
    if (amountLabel)
        amountLabel->SetText(fmt::format("{}", amount_));
    if (priceLabel)
        priceLabel->SetText(fmt::format("{}", CurrentPrice()));
    if (currencyIcon)
        currencyIcon->sprite = entry_->Currency() ? entry_->Currency()->icon : nullptr;
    if (itemIcon)
        itemIcon->sprite = entry_->IconSprite();
    if (itemLabel)
        itemLabel->SetText(localizedItem_->Name());
}

void PurchaseConfirmPopup::OnChangeAmountInput(const ActionContext& context) {
    OnUpDownInput(context.value);
}

void PurchaseConfirmPopup::OnUpDownInput(Vec2 value) {
    // A mostly sideways push is for the menus beside the popup.
    if (std::abs(value.x) >= std::abs(value.y))
        return;
    // Ties count as sideways, so y is not zero here: (0.5, 0.5) and (0, 0) do nothing, while (0.3,
    // -0.8) lowers the amount.
    if (value.y > 0)
        TryIncrease();
    else
        TryDecrease();
}

void PurchaseConfirmPopup::OnConfirmInput(const ActionContext&) {
    Confirm();
}

void PurchaseConfirmPopup::TryIncrease() {
    // With a fixed amount the call is silent: neither the change event nor the fail event fires.
    if (fixedAmount_)
        return;
    const int next = amount_ + 1;
    // The limit is exclusive: from 98 the next amount, 99, passes if the wallet covers it, while
    // from 99 the next is 100 and fails. The wallet is asked about the price of the whole new
    // amount, not of the one unit added.
    if (next < MaxAmount && wallet_->CanSpend(Common::TotalPrice(entry_->GetPrice(), next))) {
        amount_ = next;
        Refresh();
        onAmountChange.Invoke();
        return;
    }
    onAmountChangeFail.Invoke();
}

void PurchaseConfirmPopup::TryDecrease() {
    if (fixedAmount_)
        return;
    if (amount_ < 2) {
        onAmountChangeFail.Invoke();
        return;
    }
    amount_ -= 1;
    Refresh();
    onAmountChange.Invoke();
}

void PurchaseConfirmPopup::Confirm() {
    // Submit over the selected Buy button confirms twice in one press; the purchase happens once.
    if (std::exchange(confirmed_, true))
        return;
    onConfirm.Invoke();
    // Answers before closing, because OnClose takes an attempt that still holds its callback as
    // cancelled and would report failure.
    Answer(true);
    Close();
}

void PurchaseConfirmPopup::Cancel() {
    // The event fires on each call, but the callback hears of the failure only while the attempt
    // is still open.
    onCancel.Invoke();
    Answer(false);
}

void PurchaseConfirmPopup::Answer(bool success) {
    // The callback is moved out before it runs, so a call that comes back here from inside it,
    // such as a close, finds nothing left to answer. The amount is passed on failure too.
    if (const Common::PurchaseCallback answer = std::exchange(callback_, {}))
        answer(success, amount_);
}

void PurchaseConfirmPopup::OnClose() {
    if (callback_)
        Cancel();
    // Undoes the subscriptions made in Setup, so the inputs no longer reach a closed popup.
    if (changeAmountInput)
        changeAmountInput->performed.Unsubscribe(this, &PurchaseConfirmPopup::OnChangeAmountInput);
    if (confirmInput)
        confirmInput->performed.Unsubscribe(this, &PurchaseConfirmPopup::OnConfirmInput);
}

} // namespace Velmora::Game

namespace Velmora {

using Common::Popup;
using Game::PurchaseConfirmPopup;

VELMORA_TYPE(PurchaseConfirmPopup, Popup) {
    type.Field("amountPanel", &PurchaseConfirmPopup::amountPanel);
    type.Field("itemIcon", &PurchaseConfirmPopup::itemIcon);
    type.Field("itemLabel", &PurchaseConfirmPopup::itemLabel);
    type.Field("amountLabel", &PurchaseConfirmPopup::amountLabel);
    type.Field("priceLabel", &PurchaseConfirmPopup::priceLabel);
    type.Field("currencyIcon", &PurchaseConfirmPopup::currencyIcon);
    type.Field("changeAmountInput", &PurchaseConfirmPopup::changeAmountInput);
    type.Field("confirmInput", &PurchaseConfirmPopup::confirmInput);
    type.Field("onConfirm", &PurchaseConfirmPopup::onConfirm);
    type.Field("onCancel", &PurchaseConfirmPopup::onCancel);
    type.Field("onAmountChange", &PurchaseConfirmPopup::onAmountChange);
    type.Field("onAmountChangeFail", &PurchaseConfirmPopup::onAmountChangeFail);
    type.Method("TryIncrease", &PurchaseConfirmPopup::TryIncrease);
    type.Method("TryDecrease", &PurchaseConfirmPopup::TryDecrease);
    type.Method("Confirm", &PurchaseConfirmPopup::Confirm);
    type.Method("Cancel", &PurchaseConfirmPopup::Cancel);
    type.Method("OnDownInput", &PurchaseConfirmPopup::OnDownInput);
}

} // namespace Velmora
