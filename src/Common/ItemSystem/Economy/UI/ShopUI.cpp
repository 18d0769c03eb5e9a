/*
 * Builds a shop panel's rows once and keeps them up to date. Start fetches the shop, refreshes its
 * options and spawns one row per option; later enabling or buying only refreshes those rows. Rows
 * report focus and purchases back to the panel, which passes them on as events.
 */
#include "Common/ItemSystem/Economy/UI/ShopUI.h"

#include "Common/UI/Selection/SelectionEffect.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Scenes.h"

namespace Velmora::Common {

Color ShopUIElement::LabelColor() const {
    if (Selected())
        return selectedColor;
    if (IsItemSoldOut())
        return unavailableColor;
    return Purchaseable() ? regularColor : noFundsColor;
}

// Ignores the flags it is handed and asks the entry instead: the blocked effects are selected
// exactly while Purchaseable() is false.
void ShopUIElement::OnRefreshVisuals(bool, bool, bool) {
    for (const Ref<SelectionEffect>& effect : purchaseBlockedEffects)
        if (effect)
            effect->SetSelected(!Purchaseable());
    if (nameLabel)
        nameLabel->color = LabelColor();
}

void ShopUIBase::Start() {
    shop_ = &GetShopInstance();
    uiElementTemplate_ = shop_->UIElementOverride() ? shop_->UIElementOverride() : _defaultUIElementTemplate;
    // Must come before PurchaseOptions() is read, since the rows are spawned from that list only
    // here.
    shop_->RefreshPurchaseOptions();
    ClearUIEls();
    for (const ShopEntry* entry : shop_->PurchaseOptions())
        SpawnElFor(*entry);
    // Set last: if GetShopInstance throws, this stays false and OnEnable leaves the panel alone.
    started_ = true;
}

void ShopUIBase::OnEnable() {
    if (started_)
        RefreshEls();
}

void ShopUIBase::RefreshEls() {
    for (const Ref<ShopUIElement>& element : uiEls_)
        if (element)
            element->Refresh();
}

void ShopUIBase::ClearUIEls() {
    uiEls_.clear();
    for (const Ref<SceneObject>& child : uiElsParent->Children())
        child->Destroy();
}

void ShopUIBase::SpawnElFor(const ShopEntry& entry) {
    // The row joins uiEls_ only after Initialize, so RefreshEls meets no row without an entry.
    const Ref<ShopUIElement> element = Instantiate(uiElementTemplate_, {.parent = uiElsParent});
    element->Initialize(*this, entry);
    uiEls_.push_back(element);
}

void ShopUIBase::OnFocused(ShopUIElement& element) {
    // Stored before the event, so a listener that calls FocusedItem() gets the new row.
    focusedItem_ = Ref<ShopUIElement>(&element);
    focusedItemChanged.Invoke(focusedItem_);
}

void ShopUIBase::OnPurchase(ShopUIElement& element) {
    // One purchase can change what other rows can afford, so all are refreshed before listeners
    // hear of it.
    RefreshEls();
    madePurchase.Invoke(Ref<ShopUIElement>(&element));
}

void ShopUIBase::TryPurchase(const ShopEntry&, PurchaseCallback callback) {
    callback(true, 1);
}

} // namespace Velmora::Common

namespace Velmora {

using Common::ShopPriceLabel;
using Common::ShopUIDescriptionPanel;
using Common::ShopUIElement;

VELMORA_TYPE(ShopUIElement, MonoBehaviour) {
    Common::ItemUIElementBase<ShopUIElement, Common::ShopEntry, Common::ShopUIBase>::DescribeFields(type);
    type.Field("purchaseBlockedEffects", &ShopUIElement::purchaseBlockedEffects);
    type.Field("selectedColor", &ShopUIElement::selectedColor);
    type.Field("regularColor", &ShopUIElement::regularColor);
    type.Field("unavailableColor", &ShopUIElement::unavailableColor);
    type.Field("noFundsColor", &ShopUIElement::noFundsColor);
}

VELMORA_TYPE(ShopPriceLabel, MonoBehaviour) {
    Common::PriceLabelBase<ShopUIElement, Common::ShopEntry>::DescribeFields(type);
}

VELMORA_TYPE(ShopUIDescriptionPanel, MonoBehaviour) {
    Common::ItemDescriptionPanelBase<ShopUIElement, Common::ShopEntry>::DescribeFields(type);
}

} // namespace Velmora
