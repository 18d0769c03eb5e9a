/*
 * Reports to the panel above when an entry turns on. Both effects look up that panel once, on
 * awake, and call its OnItemSelected; ManualUIElement also localises its own item and draws it in
 * its label sets.
 */
#include "Common/UI/Items/ItemSelectionEffects.h"

#include "Common/UI/Items/LabelSet.h"
#include "Engine/Content/Type.h"

namespace Velmora::Common {

namespace {

/// The nearest notifiable above the object, leaving out the object itself, which may be an entry that notifies too.
Ref<ISelectionNotifiable> OwnerAbove(const SceneObject& object) {
    const Ref<SceneObject> parent = object.Parent();
    return parent ? parent->GetComponentInParent<ISelectionNotifiable>() : Ref<ISelectionNotifiable>();
}

} // namespace

void ItemSelectionNotificator::OnAwake() {
    uiEl_ = GetComponent<IItemUIElement>();
    owner_ = OwnerAbove(GetObject());
}

void ItemSelectionNotificator::OnApply(bool on) {
    // Turning off reports nothing, so the panel keeps the last entry as its selection until
    // another turns on.
    if (on && owner_ && uiEl_)
        owner_->OnItemSelected(*uiEl_);
}

void ManualUIElement::OnAwake() {
    owner_ = OwnerAbove(GetObject());
}

void ManualUIElement::OnStart() {
    // Inactive label sets are included so that hidden parts already hold the right values when
    // shown. An item given by Init before this point is drawn again with the full set.
    labels_ = GetObject().GetComponentsInChildren<LabelSet>(Inactive::Include);
    if (item_)
        RefreshLabels();
}

void ManualUIElement::Init(std::shared_ptr<const IDisplayableItem> item) {
    originalItem_ = std::move(item);
    item_ = LocalizedDisplayableItem::GenerateFromTable(originalItem_, tableID);
    // Init can run before OnStart has collected the label sets, so they are fetched here if there
    // are none yet.
    if (labels_.empty())
        labels_ = GetObject().GetComponentsInChildren<LabelSet>(Inactive::Include);
    RefreshLabels();
}

void ManualUIElement::OnLocaleChanged() {
    if (!originalItem_)
        return;
    item_ = LocalizedDisplayableItem::GenerateFromTable(originalItem_, tableID);
    RefreshLabels();
    // Reporting the same entry again lets the panel's listeners redraw with the new texts.
    if (IsSelected() && owner_)
        owner_->OnItemSelected(*this);
}

// Needs item_ to be set, which its callers see to: it is dereferenced without a check.
void ManualUIElement::RefreshLabels() {
    for (const Ref<LabelSet>& labels : labels_)
        if (labels)
            labels->Refresh(*item_);
}

void ManualUIElement::OnApply(bool on) {
    if (on && owner_)
        owner_->OnItemSelected(*this);
}

} // namespace Velmora::Common

namespace Velmora {

using namespace Common;

VELMORA_TYPE(ItemSelectionNotificator, SelectionEffect) {}

VELMORA_TYPE(ManualUIElement, SelectionEffect) {
    type.Field("tableID", &ManualUIElement::tableID);
    type.Method("OnLocaleChanged", &ManualUIElement::OnLocaleChanged);
}

} // namespace Velmora
