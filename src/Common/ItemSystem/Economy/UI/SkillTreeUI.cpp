/*
 * Runs hand-placed skill tree panels, alone or grouped under tabs. A single panel finds its tree
 * and elements in Init, then refreshes the elements when enabled again and after each purchase.
 * The grouping panel subscribes to its trees in Awake, forwards events from the one showing and
 * sends questions about focus and shop to it. With tabs it also runs each tree's Init early, which
 * the tree's own Start then skips.
 */
#include "Common/ItemSystem/Economy/UI/SkillTreeUI.h"

#include "Common/UI/Selection/SelectionEffect.h"
#include "Engine/Content/Type.h"
#include "Engine/UI/RectTransform.h"

namespace Velmora::Common {

// Exactly one of the two events is raised, chosen by whether the owner's tree counts as cleared at
// this moment.
void SkillTreeUIElement::OnPurchased(int) {
    if (OwnerRef().TreeInstance().Cleared())
        purchaseClear.Invoke();
    else
        purchaseRegular.Invoke();
}

// The two bars are independent: an entry that is open but not yet sold out lights the unlock
// segments and leaves the purchased ones dark.
void SkillTreeUIElement::OnRefreshVisuals(bool locked, bool, bool soldOut) {
    for (const Ref<SelectionEffect>& segment : unlockBarSegments)
        if (segment)
            segment->SetSelected(!locked);
    for (const Ref<SelectionEffect>& segment : purchasedBarSegments)
        if (segment)
            segment->SetSelected(soldOut);
}

void SkillTreeUIBase::Init() {
    // Set before the elements are initialised, because they are handed this panel and
    // TreeInstance() and Shop() dereference shop_.
    shop_ = &GetShopInstance();
    // Elements that are inactive at this moment are left out of uiEls_, so neither the
    // initialisation below nor RefreshEls reaches them.
    uiEls_ = GetObject().GetComponentsInChildren<SkillTreeUIElement>(Inactive::Skip);
    for (const Ref<SkillTreeUIElement>& element : uiEls_)
        element->InitializeWithDefaultTarget(*this);
}

void SkillTreeUIBase::Start() {
    // shop_ is already set when BuildTab ran Init; the test keeps the elements from being
    // initialised twice.
    if (!shop_)
        Init();
    started_ = true;
}

void SkillTreeUIBase::OnEnable() {
    // Enabling before Start does nothing; a later enable brings the elements up to date with
    // changes made while the panel was off.
    if (started_)
        RefreshEls();
}

void SkillTreeUIBase::RefreshEls() {
    for (const Ref<SkillTreeUIElement>& element : uiEls_)
        if (element)
            element->Refresh();
}

void SkillTreeUIBase::OnFocused(SkillTreeUIElement& element) {
    focusedItem_ = Ref<SkillTreeUIElement>(&element);
    focusedItemChanged.Invoke(focusedItem_);
}

void SkillTreeUIBase::OnPurchase(SkillTreeUIElement& element) {
    // Buying one node can open others or use up the funds for them, so every element is refreshed
    // before the event goes out.
    RefreshEls();
    madePurchase.Invoke(Ref<SkillTreeUIElement>(&element));
}

void SkillTreeUIBase::TryPurchase(const SkillTreeEntryNode&, PurchaseCallback callback) {
    callback(true, 1);
}

Ref<SkillTreeUIBase> MultiSkillTreePanel::ActiveUI() const {
    for (const Ref<SkillTreeUIBase>& ui : uis)
        if (ui && ui->IsActiveAndEnabled())
            return ui;
    return {};
}

// Turns a missing active tree into an error, so callers can tell it from an active tree with
// nothing focused, for which FocusedItem returns a null Ref.
SkillTreeUIBase& MultiSkillTreePanel::RequireActiveUI() const {
    const Ref<SkillTreeUIBase> active = ActiveUI();
    if (!active)
        throw InvalidOperationError("{} has no active skill tree panel", GetObject().Path());
    return *active;
}

Ref<SkillTreeUIElement> MultiSkillTreePanel::FocusedItem() const {
    return RequireActiveUI().FocusedItem();
}

ISellerInstance<SkillTreeEntryNode>& MultiSkillTreePanel::Shop() const {
    return RequireActiveUI().Shop();
}

// Stores nothing: FocusedItem() reads the focus from the active tree, so there is no second copy
// to keep in step.
void MultiSkillTreePanel::OnFocused(SkillTreeUIElement& element) {
    focusedItemChanged.Invoke(Ref<SkillTreeUIElement>(&element));
}

void MultiSkillTreePanel::OnPurchase(SkillTreeUIElement& element) {
    madePurchase.Invoke(Ref<SkillTreeUIElement>(&element));
}

void MultiSkillTreePanel::TryPurchase(const SkillTreeEntryNode&, PurchaseCallback callback) {
    callback(true, 1);
}

void MultiSkillTreePanel::Awake() {
    for (const Ref<SkillTreeUIBase>& ui : uis) {
        // Only the tree that is showing speaks for the panel.
        ui->focusedItemChanged.Subscribe(this, [this, ui](Ref<SkillTreeUIElement> element) {
            // Checked when the event fires, not when subscribing, so switching tabs needs no new
            // subscription.
            if (ui && ui->IsActiveAndEnabled())
                focusedItemChanged.Invoke(element);
        });
        ui->madePurchase.Subscribe(this, [this, ui](Ref<SkillTreeUIElement> element) {
            if (ui && ui->IsActiveAndEnabled())
                madePurchase.Invoke(element);
        });
        // Overwrites the tree's own setting once, before BuildTab initialises its elements; a
        // later change to this panel's flag does not reach the trees.
        ui->isReadOnly = isReadOnly;
    }
    // Without tabs no tree is initialised here; each does it in its own Start.
    if (!useTabs)
        return;
    tabPanel = GetComponent<TabPanel>();
    std::vector<TabPanel::Tab> tabs;
    // One tab per tree in the order of uis, so tab and tree share an index.
    for (const Ref<SkillTreeUIBase>& ui : uis)
        tabs.push_back(BuildTab(*ui));
    tabPanel->Setup(std::move(tabs));
}

TabPanel::Tab MultiSkillTreePanel::BuildTab(SkillTreeUIBase& ui) {
    // Has to run first: TreeInstance() below dereferences shop_, which is null until Init sets it.
    ui.Init();
    TabPanel::Tab tab;
    tab.content = ui.GetComponent<RectTransform>();
    tab.disable = !ui.TreeInstance().Asset().CheckUnlocked();
    tab.icon = ui.TreeInstance().Asset().Icon();
    return tab;
}

} // namespace Velmora::Common

namespace Velmora {

using Common::MultiSkillTreePanel;
using Common::SkillTreeDescriptionPanel;
using Common::SkillTreeEntryNode;
using Common::SkillTreePriceLabel;
using Common::SkillTreeUIElement;

VELMORA_TYPE(SkillTreeUIElement, MonoBehaviour) {
    Common::ItemUIElementBase<SkillTreeUIElement, SkillTreeEntryNode, Common::SkillTreeUIBase>::DescribeFields(type);
    // Described here and not for shop rows: Init starts these elements from their default target,
    // while shop rows receive their entry when spawned.
    type.Field("defaultTarget", &SkillTreeUIElement::defaultTarget);
    type.Field("purchaseRegular", &SkillTreeUIElement::purchaseRegular);
    type.Field("purchaseClear", &SkillTreeUIElement::purchaseClear);
    type.Field("purchasedBarSegments", &SkillTreeUIElement::purchasedBarSegments);
    type.Field("unlockBarSegments", &SkillTreeUIElement::unlockBarSegments);
}

VELMORA_TYPE(SkillTreePriceLabel, MonoBehaviour) {
    Common::PriceLabelBase<SkillTreeUIElement, SkillTreeEntryNode>::DescribeFields(type);
}

VELMORA_TYPE(SkillTreeDescriptionPanel, MonoBehaviour) {
    Common::ItemDescriptionPanelBase<SkillTreeUIElement, SkillTreeEntryNode>::DescribeFields(type);
}

// tabPanel is not described because Awake fetches it from this object when useTabs is set.
VELMORA_TYPE(MultiSkillTreePanel, MonoBehaviour) {
    type.Field("uis", &MultiSkillTreePanel::uis);
    type.Field("isReadOnly", &MultiSkillTreePanel::isReadOnly);
    type.Field("useTabs", &MultiSkillTreePanel::useTabs);
    type.Field("FocusedItemChanged", &MultiSkillTreePanel::focusedItemChanged);
    type.Field("MadePurchase", &MultiSkillTreePanel::madePurchase);
}

} // namespace Velmora
