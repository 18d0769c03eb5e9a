#pragma once

#include "Common/ItemSystem/Economy/Shop/ShopInstance.h"
#include "Common/ItemSystem/Economy/UI/SellerUI.h"

namespace Velmora::Common {

class SelectionEffect;
class ShopUIBase;

/// A row of a shop panel. Its name takes `selectedColor` while selected, else `unavailableColor` when sold out,
/// `regularColor` when affordable and `noFundsColor` when not; every selection change re-evaluates the entry.
class ShopUIElement final : public ItemUIElementBase<ShopUIElement, ShopEntry, ShopUIBase> {
public:
    std::vector<Ref<SelectionEffect>> purchaseBlockedEffects;
    Color selectedColor{1, 1, 1, 1};
    Color regularColor{1, 1, 1, 1};
    Color unavailableColor{0.5f, 0.5f, 0.5f, 1};
    Color noFundsColor{0, 0, 0, 0};

    Color LabelColor() const;

private:
    VELMORA_DESCRIBED;
    void OnSelectionRefresh() override { Refresh(); }
    void OnRefreshVisuals(bool locked, bool hidden, bool soldOut) override;
};

class ShopPriceLabel final : public PriceLabelBase<ShopUIElement, ShopEntry> {
private:
    VELMORA_DESCRIBED;
};

class ShopUIDescriptionPanel final : public ItemDescriptionPanelBase<ShopUIElement, ShopEntry> {
private:
    VELMORA_DESCRIBED;
};

/// A panel that spawns one row per entry a shop offers when it starts. Its offer is fixed from then on: a row that
/// sells out stays and shows it. Subclasses say which shop, and whether a purchase asks first.
class ShopUIBase : public MonoBehaviour, public ISellerUIBase<ShopUIElement, ShopEntry> {
public:
    Event<Ref<ShopUIElement>> focusedItemChanged;
    Event<Ref<ShopUIElement>> madePurchase;
    Ref<SceneObject> uiElsParent;
    /// The row when the shop names none.
    const ShopUIElement* _defaultUIElementTemplate = nullptr;

    const std::vector<Ref<ShopUIElement>>& UIEls() const { return uiEls_; }
    IShopInstance& ShopInstance() const { return *shop_; }

    bool isReadonly() const override { return false; }
    Event<Ref<ShopUIElement>>& FocusedItemChanged() override { return focusedItemChanged; }
    Event<Ref<ShopUIElement>>& MadePurchase() override { return madePurchase; }
    Ref<ShopUIElement> FocusedItem() const override { return focusedItem_; }
    void OnFocused(ShopUIElement& element) override;
    void OnPurchase(ShopUIElement& element) override;
    ISellerInstance<ShopEntry>& Shop() const override { return *shop_; }
    /// Answers at once with one unit.
    void TryPurchase(const ShopEntry& entry, PurchaseCallback callback) override;

    void RefreshEls();
    void ClearUIEls();
    void SpawnElFor(const ShopEntry& entry);

    template <class Builder>
    static void DescribeFields(Builder& type) {
        type.Field("uiElsParent", &ShopUIBase::uiElsParent);
        type.Field("_defaultUIElementTemplate", &ShopUIBase::_defaultUIElementTemplate);
        type.Field("FocusedItemChanged", &ShopUIBase::focusedItemChanged);
        type.Field("MadePurchase", &ShopUIBase::madePurchase);
    }

protected:
    /// Throws when the shop cannot be found; the panel then spawns nothing.
    virtual IShopInstance& GetShopInstance() = 0;
    void Start() override;
    void OnEnable() override;

private:
    IShopInstance* shop_ = nullptr;
    const ShopUIElement* uiElementTemplate_ = nullptr;
    std::vector<Ref<ShopUIElement>> uiEls_;
    Ref<ShopUIElement> focusedItem_;
    bool started_ = false;
};

} // namespace Velmora::Common
