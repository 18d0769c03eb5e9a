#pragma once

#include "Common/ItemSystem/Economy/SkillTree/SkillTreeInstance.h"
#include "Common/ItemSystem/Economy/UI/SellerUI.h"
#include "Common/UI/Tabs/TabPanel.h"

namespace Velmora::Common {

class SelectionEffect;
class SkillTreeUIBase;

/// An element of a skill tree laid out by hand, showing its `defaultTarget` entry node, with bar segments that light
/// up as the entry opens and is bought.
class SkillTreeUIElement final : public ItemUIElementBase<SkillTreeUIElement, SkillTreeEntryNode, SkillTreeUIBase> {
public:
    Event<> purchaseRegular;
    /// Raised by the purchase that clears the tree.
    Event<> purchaseClear;
    std::vector<Ref<SelectionEffect>> purchasedBarSegments;
    std::vector<Ref<SelectionEffect>> unlockBarSegments;

private:
    VELMORA_DESCRIBED;
    void OnPurchased(int amount) override;
    void OnRefreshVisuals(bool locked, bool hidden, bool soldOut) override;
};

class SkillTreePriceLabel final : public PriceLabelBase<SkillTreeUIElement, SkillTreeEntryNode> {
private:
    VELMORA_DESCRIBED;
};

class SkillTreeDescriptionPanel final : public ItemDescriptionPanelBase<SkillTreeUIElement, SkillTreeEntryNode> {
private:
    VELMORA_DESCRIBED;
};

/// The panel of one skill tree; its elements are the ones placed among its active children.
class SkillTreeUIBase : public MonoBehaviour, public ISellerUIBase<SkillTreeUIElement, SkillTreeEntryNode> {
public:
    Event<Ref<SkillTreeUIElement>> focusedItemChanged;
    Event<Ref<SkillTreeUIElement>> madePurchase;
    bool isReadOnly = false;

    const std::vector<Ref<SkillTreeUIElement>>& UIEls() const { return uiEls_; }
    SkillTreeInstance& TreeInstance() const { return *shop_; }

    bool isReadonly() const override { return isReadOnly; }
    Event<Ref<SkillTreeUIElement>>& FocusedItemChanged() override { return focusedItemChanged; }
    Event<Ref<SkillTreeUIElement>>& MadePurchase() override { return madePurchase; }
    Ref<SkillTreeUIElement> FocusedItem() const override { return focusedItem_; }
    void OnFocused(SkillTreeUIElement& element) override;
    void OnPurchase(SkillTreeUIElement& element) override;
    ISellerInstance<SkillTreeEntryNode>& Shop() const override { return *shop_; }
    /// Answers at once with one unit.
    void TryPurchase(const SkillTreeEntryNode& entry, PurchaseCallback callback) override;

    /// Finds the tree and its elements and initialises each with its default target.
    void Init();
    void RefreshEls();

    template <class Builder>
    static void DescribeFields(Builder& type) {
        type.Field("isReadOnly", &SkillTreeUIBase::isReadOnly);
        type.Field("FocusedItemChanged", &SkillTreeUIBase::focusedItemChanged);
        type.Field("MadePurchase", &SkillTreeUIBase::madePurchase);
    }

protected:
    virtual SkillTreeInstance& GetShopInstance() = 0;
    void Start() override;
    void OnEnable() override;

private:
    SkillTreeInstance* shop_ = nullptr;
    std::vector<Ref<SkillTreeUIElement>> uiEls_;
    Ref<SkillTreeUIElement> focusedItem_;
    bool started_ = false;
};

/// Several tree panels under tabs, giving one description panel and price label above them the focus of whichever
/// tree is showing. A tree whose unlock condition is false gets no tab.
class MultiSkillTreePanel final : public MonoBehaviour, public ISellerUIBase<SkillTreeUIElement, SkillTreeEntryNode> {
public:
    std::vector<Ref<SkillTreeUIBase>> uis;
    bool isReadOnly = false;
    Ref<TabPanel> tabPanel;
    bool useTabs = true;
    Event<Ref<SkillTreeUIElement>> focusedItemChanged;
    Event<Ref<SkillTreeUIElement>> madePurchase;

    /// The first tree panel that is active and enabled, or null.
    Ref<SkillTreeUIBase> ActiveUI() const;
    /// Initialises the tree panel; its tab is disabled while the tree is locked.
    TabPanel::Tab BuildTab(SkillTreeUIBase& ui);

    bool isReadonly() const override { return isReadOnly; }
    Event<Ref<SkillTreeUIElement>>& FocusedItemChanged() override { return focusedItemChanged; }
    Event<Ref<SkillTreeUIElement>>& MadePurchase() override { return madePurchase; }
    /// Throws InvalidOperationError without an active tree panel.
    Ref<SkillTreeUIElement> FocusedItem() const override;
    void OnFocused(SkillTreeUIElement& element) override;
    void OnPurchase(SkillTreeUIElement& element) override;
    /// Throws InvalidOperationError without an active tree panel.
    ISellerInstance<SkillTreeEntryNode>& Shop() const override;
    void TryPurchase(const SkillTreeEntryNode& entry, PurchaseCallback callback) override;

private:
    VELMORA_DESCRIBED;
    void Awake() override;
    SkillTreeUIBase& RequireActiveUI() const;
};

} // namespace Velmora::Common
