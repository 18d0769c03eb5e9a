#pragma once

#include "Common/ItemSystem/Economy/UI/SellerUI.h"
#include "Common/UI/Popup.h"

#include <optional>

namespace Velmora {
class InputAction;
class RectTransform;
struct ActionContext;
} // namespace Velmora

namespace Velmora::Game {

/// Asks whether to buy an entry and, for an unlimited one, how many (1 to MaxAmount - 1, as far as the wallet
/// reaches). The attempt is answered once: with the amount on confirm, with failure on cancel or when the popup
/// closes unanswered.
///
///     Popup::Spawn<PurchaseConfirmPopup>()->Setup(entry, std::move(callback));
class PurchaseConfirmPopup final : public Common::Popup {
public:
    static constexpr int MaxAmount = 100;

    Ref<RectTransform> amountPanel;
    Ref<UiImage> itemIcon;
    Ref<Text> itemLabel;
    Ref<Text> amountLabel;
    Ref<Text> priceLabel;
    Ref<UiImage> currencyIcon;
    InputAction* changeAmountInput = nullptr;
    InputAction* confirmInput = nullptr;
    Event<> onConfirm;
    Event<> onCancel;
    Event<> onAmountChange;
    Event<> onAmountChangeFail;

    void Setup(const Common::IItemStockEntry& entry, Common::PurchaseCallback callback);
    void TryIncrease();
    void TryDecrease();
    /// Answers with the amount and closes.
    void Confirm();
    /// Answers failure; the popup stays open.
    void Cancel();
    /// For wiring to a down input; Setup does not subscribe it.
    void OnDownInput() { TryDecrease(); }
    /// What the change-amount input does with its value: up raises, down lowers, a mostly sideways push does
    /// nothing.
    void OnUpDownInput(Vec2 value);

    int Amount() const { return amount_; }
    bool FixedAmount() const { return fixedAmount_; }
    std::int64_t CurrentPrice() const;
    bool firedCallback() const { return !callback_; }

private:
    VELMORA_DESCRIBED;
    void OnClose() override;
    void Refresh();
    void OnChangeAmountInput(const ActionContext& context);
    void OnConfirmInput(const ActionContext& context);

    bool confirmed_ = false;
    void Answer(bool success);

    const Common::IItemStockEntry* entry_ = nullptr;
    Common::PurchaseCallback callback_;
    Common::Wallet* wallet_ = nullptr;
    std::optional<Common::LocalizedDisplayableItem> localizedItem_;
    bool fixedAmount_ = true;
    int amount_ = 1;
};

} // namespace Velmora::Game
