#pragma once

#include "Common/ItemSystem/Economy/Shop/SellerInterfaces.h"
#include "Common/ItemSystem/Economy/Shop/ShopCurrency.h"
#include "Common/ItemSystem/InventoryItemBase.h"
#include "Common/ItemSystem/Wallet.h"
#include "Common/UI/Items/LocalizedDisplayableItem.h"
#include "Engine/Core/Callback.h"
#include "Engine/Core/Component.h"
#include "Engine/Text/Text.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Selection.h"

#include <fmt/format.h>

#include <optional>

// The pieces every shop and skill-tree screen is built of: an element that shows one entry of a seller and starts
// its purchase, a price label and a description panel, and the panel that owns them. They ask the seller every
// question and keep no purchase state of their own. A purchase goes: the element refuses what is locked, sold out,
// unaffordable or read-only; the owner answers through a PurchaseCallback (at once, or after a confirmation); then
// the element has the seller carry it out.

namespace Velmora::Common {

/// The owner's answer to a purchase attempt: whether to buy, and how many.
using PurchaseCallback = Callback<bool, int>;

/// An element as its owner and the description panel see it.
template <class Entry>
class ISellerUIElement {
public:
    virtual ~ISellerUIElement() = default;
    virtual const LocalizedDisplayableItem& DisplayableItem() const = 0;
    virtual const Entry& GetEntry() const = 0;
};

/// The panel that owns the elements of one seller.
template <class Element, class Entry>
class ISellerUIBase {
public:
    virtual ~ISellerUIBase() = default;
    /// Purchases are refused.
    virtual bool isReadonly() const = 0;
    virtual Event<Ref<Element>>& FocusedItemChanged() = 0;
    virtual Event<Ref<Element>>& MadePurchase() = 0;
    virtual Ref<Element> FocusedItem() const = 0;
    virtual void OnFocused(Element& element) = 0;
    virtual void OnPurchase(Element& element) = 0;
    virtual ISellerInstance<Entry>& Shop() const = 0;
    virtual void TryPurchase(const Entry& entry, PurchaseCallback callback) = 0;
};

/// The entry's item as the default string table names it. Items are assets, so the wrapper need not own one.
inline LocalizedDisplayableItem LocalizeStockItem(const IItemStockEntry& entry) {
    return LocalizedDisplayableItem::GenerateFromDefaultTable(
        std::shared_ptr<const IDisplayableItem>(std::shared_ptr<const IDisplayableItem>(), entry.Item()));
}

template <class Element, class Entry>
class PriceLabelBase;

/// One entry of a seller on screen: icon, name, price, the sold-out, locked and hidden labels, and the purchase
/// attempt of its button. Owner is the panel type that initialises it.
template <class Element, class Entry, class Owner>
class ItemUIElementBase : public MonoBehaviour, public SelectHandler, public ISellerUIElement<Entry> {
public:
    Ref<UiImage> icon;
    Ref<Text> nameLabel;
    Ref<Button> button;
    Ref<SceneObject> soldOutLabel;
    Ref<SceneObject> lockedLabel;
    Ref<SceneObject> hiddenLabel;
    std::vector<Ref<SceneObject>> soldOutExtras;
    /// What the element shows when its owner initialises it by default; content gives it for entries it can name.
    const Entry* defaultTarget = nullptr;
    Event<> purchaseAttemptStartedEvent;
    Event<> purchasedEvent;
    Event<> purchaseFailedEvent;

    /// The element's wallet listener is its own, so it ends with the element and never reaches a wallet that the
    /// session has dropped first.
    void Initialize(Owner& owner, const Entry& entry) {
        owner_ = Ref<Owner>(&owner);
        entry_ = &entry;
        localizedItem_ = LocalizeStockItem(entry);
        if (wallet_)
            wallet_->BalanceChanged.Unsubscribe(this, &ItemUIElementBase::Refresh);
        wallet_ = &GetWallet();
        wallet_->BalanceChanged.Subscribe(this, &ItemUIElementBase::Refresh);
        Refresh();
    }
    /// Throws InvalidOperationError without a default target.
    void InitializeWithDefaultTarget(Owner& owner) {
        if (!defaultTarget)
            throw InvalidOperationError("{} has no defaultTarget", GetObject().Path());
        Initialize(owner, *defaultTarget);
    }

    Wallet& GetWallet() const { return OwnerRef().Shop().GetWalletFor(*entry_); }
    bool IsItemSoldOut() const { return OwnerRef().Shop().IsSoldOut(*entry_); }
    bool IsItemLocked() const { return OwnerRef().Shop().IsPurchaseLocked(*entry_); }
    bool IsItemHidden() const { return OwnerRef().Shop().IsPurchaseHidden(*entry_); }
    bool Available() const { return available_; }
    bool Purchaseable() const { return purchaseable_; }
    bool Selected() const { return selected_; }
    Owner& OwnerRef() const { return *owner_; }

    const LocalizedDisplayableItem& DisplayableItem() const override { return *localizedItem_; }
    const Entry& GetEntry() const override { return *entry_; }

    /// Availability and looks, again.
    virtual void Refresh() {
        const bool locked = IsItemLocked();
        const bool hidden = IsItemHidden();
        const bool soldOut = IsItemSoldOut();
        available_ = !locked && !soldOut;
        purchaseable_ = wallet_->CanSpend(OwnerRef().Shop().CalculatePrice(*entry_));
        RefreshVisuals(locked, hidden, soldOut);
    }

    /// The purchase attempt of the button.
    void OnClicked() {
        if (!available_ || !purchaseable_ || OwnerRef().isReadonly()) {
            purchaseFailedEvent.Invoke();
            return;
        }
        purchaseAttemptStartedEvent.Invoke();
        OwnerRef().TryPurchase(*entry_, PurchaseCallback(this, &ItemUIElementBase::OnPurchaseAnswered));
    }

    void OnSelect() override {
        selected_ = true;
        OwnerRef().OnFocused(SelfElement());
        OnSelectionRefresh();
    }
    void OnDeselect() override {
        selected_ = false;
        OnSelectionRefresh();
    }

    template <class Builder>
    static void DescribeFields(Builder& type) {
        type.Field("icon", &ItemUIElementBase::icon);
        type.Field("nameLabel", &ItemUIElementBase::nameLabel);
        type.Field("button", &ItemUIElementBase::button);
        type.Field("priceLabel", &ItemUIElementBase::priceLabel);
        type.Field("soldOutLabel", &ItemUIElementBase::soldOutLabel);
        type.Field("lockedLabel", &ItemUIElementBase::lockedLabel);
        type.Field("hiddenLabel", &ItemUIElementBase::hiddenLabel);
        type.Field("soldOutExtras", &ItemUIElementBase::soldOutExtras);
        type.Field("purchaseAttemptStartedEvent", &ItemUIElementBase::purchaseAttemptStartedEvent);
        type.Field("purchasedEvent", &ItemUIElementBase::purchasedEvent);
        type.Field("purchaseFailedEvent", &ItemUIElementBase::purchaseFailedEvent);
        type.Method("OnClicked", &ItemUIElementBase::OnClicked);
    }

    Ref<PriceLabelBase<Element, Entry>> priceLabel;

protected:
    virtual void OnPurchased(int /*amount*/) {}
    virtual void OnSelectionRefresh() {}
    virtual void OnRefreshVisuals(bool /*locked*/, bool /*hidden*/, bool /*soldOut*/) {}

    void Awake() override {
        if (button)
            button->onClick.Subscribe(this, &ItemUIElementBase::OnClicked);
    }

private:
    Element& SelfElement() { return static_cast<Element&>(*this); }

    void OnPurchaseAnswered(bool success, int amount) {
        if (!success)
            return;
        OwnerRef().Shop().PerformPurchase(*entry_, amount);
        OwnerRef().OnPurchase(SelfElement());
        purchasedEvent.Invoke();
        OnPurchased(amount);
    }

    void RefreshVisuals(bool locked, bool hidden, bool soldOut) {
        if (soldOutLabel)
            soldOutLabel->SetActive(soldOut);
        for (const Ref<SceneObject>& extra : soldOutExtras)
            if (extra)
                extra->SetActive(soldOut);
        if (hiddenLabel)
            hiddenLabel->SetActive(hidden && !soldOut);
        // A hidden entry shows the hidden label in place of the locked one.
        if (lockedLabel)
            lockedLabel->SetActive(locked && !soldOut && (!hidden || !hiddenLabel));
        if (icon)
            icon->sprite = entry_->IconSprite();
        if (nameLabel) {
            nameLabel->SetText(localizedItem_->Name());
            // A locked entry keeps its name to itself until it is bought.
            nameLabel->GetObject().SetActive(!locked || soldOut);
        }
        if (priceLabel) {
            priceLabel->GetObject().SetActive(available_ && !soldOut);
            priceLabel->Show(SelfElement());
        }
        OnRefreshVisuals(locked, hidden, soldOut);
    }

    Ref<Owner> owner_;
    const Entry* entry_ = nullptr;
    std::optional<LocalizedDisplayableItem> localizedItem_;
    Wallet* wallet_ = nullptr;
    bool available_ = false;
    bool purchaseable_ = false;
    bool selected_ = false;
};

/// The price of the element it shows, in the default colour while the wallet can pay it and in
/// `cantPurchaseColor` while it cannot. Its owner is the first seller panel above it.
template <class Element, class Entry>
class PriceLabelBase : public MonoBehaviour {
public:
    Ref<UiImage> icon;
    Ref<Text> amountLabel;
    Color cantPurchaseColor{1, 0, 0, 1};

    void Show(Element& element) {
        element_ = Ref<Element>(&element);
        Refresh();
    }

    void Refresh() {
        ISellerInstance<Entry>& shop = owner_->Shop();
        const Entry& entry = element_->GetEntry();
        const int price = shop.CalculatePrice(entry);
        if (icon)
            icon->sprite = entry.Currency() ? entry.Currency()->icon : nullptr;
        amountLabel->SetText(fmt::format("{}", price));
        amountLabel->color = shop.GetWalletFor(entry).CanSpend(price) ? defaultColor_ : cantPurchaseColor;
    }

    template <class Builder>
    static void DescribeFields(Builder& type) {
        type.Field("icon", &PriceLabelBase::icon);
        type.Field("amountLabel", &PriceLabelBase::amountLabel);
        type.Field("cantPurchaseColor", &PriceLabelBase::cantPurchaseColor);
    }

private:
    void Awake() override {
        if (amountLabel)
            defaultColor_ = amountLabel->color;
        owner_ = GetComponentInParent<ISellerUIBase<Element, Entry>>();
    }

    Ref<Element> element_;
    Color defaultColor_{1, 1, 1, 1};
    Ref<ISellerUIBase<Element, Entry>> owner_;
};

/// The title and first description page of the focused element, or the defaults for a hidden entry. Follows the
/// focus of the first seller panel above it for its whole life.
template <class Element, class Entry>
class ItemDescriptionPanelBase : public MonoBehaviour {
public:
    Ref<Text> title;
    Ref<Text> description;
    Ref<PriceLabelBase<Element, Entry>> priceLabel;
    std::string defaultTitle = "Locked";
    std::string defaultDescription = "An item is required for unlocking this";

    void Initialize(ISellerUIBase<Element, Entry>& owner) {
        owner.FocusedItemChanged().Subscribe(this, &ItemDescriptionPanelBase::OnFocusChanged);
    }
    void OnFocusChanged(Ref<Element> element) {
        if (element)
            Show(*element);
    }

    void Show(Element& element) {
        if (owner_->Shop().IsPurchaseHidden(element.GetEntry())) {
            ShowDefaults();
            return;
        }
        title->SetText(element.DisplayableItem().Name());
        description->SetText(element.DisplayableItem().Description().at(0));
        if (priceLabel) {
            priceLabel->GetObject().SetActive(true);
            priceLabel->Show(element);
        }
    }

    void ShowDefaults() {
        title->SetText(defaultTitle);
        description->SetText(defaultDescription);
        if (priceLabel)
            priceLabel->GetObject().SetActive(false);
    }

    template <class Builder>
    static void DescribeFields(Builder& type) {
        type.Field("title", &ItemDescriptionPanelBase::title);
        type.Field("description", &ItemDescriptionPanelBase::description);
        type.Field("priceLabel", &ItemDescriptionPanelBase::priceLabel);
        type.Field("defaultTitle", &ItemDescriptionPanelBase::defaultTitle);
        type.Field("defaultDescription", &ItemDescriptionPanelBase::defaultDescription);
    }

private:
    void Awake() override {
        owner_ = GetComponentInParent<ISellerUIBase<Element, Entry>>();
        if (owner_)
            Initialize(*owner_);
    }

    Ref<ISellerUIBase<Element, Entry>> owner_;
};

} // namespace Velmora::Common
