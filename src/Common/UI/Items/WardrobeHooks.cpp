/*
 * Connects entries and lists to the wardrobe of the panel above them. The finder answers whether
 * an item is equipped, and the refresher redraws on wardrobe changes, which makes entries ask the
 * finder again.
 */
#include "Common/UI/Items/WardrobeHooks.h"

#include "Common/ItemSystem/IWardrobe.h"
#include "Common/UI/Items/GenericItemElement.h"
#include "Common/UI/Items/GenericItemPanel.h"
#include "Common/UI/Items/GenericItemsElsGroup.h"
#include "Engine/Content/Type.h"

namespace Velmora::Common {

namespace {

constexpr std::string_view EquippedId = "equipped";

// Entries pass their localised wrapper to the finders, while the wardrobe is asked about the item
// inside it. An item that is not wrapped is returned as it is.
const IDisplayableItem& Original(const IDisplayableItem& item) {
    const auto* localized = dynamic_cast<const LocalizedDisplayableItem*>(&item);
    return localized ? localized->OriginalItem() : item;
}

} // namespace

void WardrobeDataFinder::Awake() {
    owner_ = GetComponentInParent<GenericItemPanel>();
}

DataValue WardrobeDataFinder::TryGetData(const IDisplayableItem& item, std::string_view id) {
    if (id != EquippedId || !owner_)
        return {};
    // Fetched from the panel at each question rather than kept.
    IWardrobe* wardrobe = owner_->Wardrobe();
    if (wardrobe && wardrobe->IsEquipped(Original(item)))
        return true;
    // Not equipped is reported as no value instead of false, so the lookup moves on to the next
    // finder and then to the item.
    return {};
}

void RefreshOnWardrobeChange::Start() {
    itemElement_ = GetComponent<GenericItemElement>();
    elsGroup_ = GetComponent<GenericItemsElsGroup>();
    panel_ = GetComponentInParent<GenericItemPanel>();
    // Without a panel, or with one that has no wardrobe, nothing is subscribed and the component
    // stays idle.
    wardrobe_ = panel_ ? panel_->Wardrobe() : nullptr;
    if (wardrobe_)
        wardrobe_->AnyChanges().Subscribe(this, &RefreshOnWardrobeChange::OnWardrobeChanged);
}

void RefreshOnWardrobeChange::OnWardrobeChanged() {
    // On an entry this redraws it in place; on a list it builds all entries again.
    if (itemElement_)
        itemElement_->Refresh();
    if (elsGroup_)
        elsGroup_->RespawnItems();
}

void RefreshOnWardrobeChange::OnDestroy() {
    // The wardrobe belongs to the session and may be gone with it; the panel that handed it out says so.
    if (wardrobe_ && panel_)
        wardrobe_->AnyChanges().UnsubscribeAll(this);
}

} // namespace Velmora::Common

namespace Velmora {

using namespace Common;

VELMORA_TYPE(WardrobeDataFinder, ItemDataFinderBase) {}
VELMORA_TYPE(RefreshOnWardrobeChange, MonoBehaviour) {}

} // namespace Velmora
