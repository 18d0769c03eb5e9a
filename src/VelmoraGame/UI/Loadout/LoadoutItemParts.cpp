/*
 * Gives loadout entries their equip toggle and their amount text. The toggle takes the item from
 * the element beside it and the wardrobe from the panel above it, both looked up in Awake, and
 * changes the wardrobe directly. The text generator traces an entry back to its inventory item and
 * reads the count from that item's inventory.
 */
#include "VelmoraGame/UI/Loadout/LoadoutItemParts.h"

#include "Common/ItemSystem/IWardrobe.h"
#include "Common/ItemSystem/Inventory.h"
#include "Common/UI/Items/GenericItemElement.h"
#include "Common/UI/Items/GenericItemPanel.h"
#include "Engine/Content/Type.h"
#include "VelmoraGame/PlayerItems/KeyItem.h"
#include "VelmoraGame/VelmoraUtils.h"

namespace Velmora::Game {

namespace {

/// The inventory item an entry stands for: the item itself, else its "item" data.
const Common::InventoryItemBase* InventoryItemOf(const Common::IDisplayableItem& item) {
    if (const auto* direct = dynamic_cast<const Common::InventoryItemBase*>(&item))
        return direct;
    // An entry that merely wraps an item exposes it as an Asset pointer under "item". Data of
    // another type, or an asset that is no inventory item, gives null.
    const Common::DataValue inner = item.GetData("item");
    const auto* asset = inner.As<const Asset*>();
    return asset ? dynamic_cast<const Common::InventoryItemBase*>(*asset) : nullptr;
}

} // namespace

void EquipToggleItemAction::Awake() {
    uiEl_ = GetComponent<Common::GenericItemElement>();
    owner_ = GetComponentInParent<Common::GenericItemPanel>();
}

const Common::LocalizedDisplayableItem* EquipToggleItemAction::Item() const {
    return uiEl_ ? uiEl_->LocalizedItem() : nullptr;
}

bool EquipToggleItemAction::TryRun() {
    if (!IsEnabled() || !owner_ || owner_->isReadonly)
        return false;
    Common::IWardrobe* wardrobe = owner_->Wardrobe();
    const Common::LocalizedDisplayableItem* item = Item();
    if (!wardrobe || !item)
        return false;
    // Equipped is tested before CanEquip, so an equipped item can be taken off whatever CanEquip
    // says. The events follow the wardrobe call, so listeners see the new state; a refused equip
    // raises neither and returns false.
    if (wardrobe->IsEquipped(*item)) {
        wardrobe->Unequip(*item);
        unequippedEvent.Invoke();
        return true;
    }
    if (wardrobe->CanEquip(*item)) {
        wardrobe->Equip(*item);
        equippedEvent.Invoke();
        return true;
    }
    return false;
}

Common::DataValue VelmoraInventoryItemTextGenerator::TryGetData(const Common::IDisplayableItem& item,
                                                                std::string_view id) {
    if (id != AmountId)
        return {};
    const Common::InventoryItemBase* inventoryItem = InventoryItemOf(item);
    if (!inventoryItem)
        return {};
    // An empty value means there is no amount to show. Items that are not key items pass this
    // test, and a count of 0 is still answered, as "0".
    if (const auto* key = dynamic_cast<const KeyItem*>(inventoryItem); key && key->unique)
        return {};
    return std::to_string(VelmoraUtils::GetInventory(*inventoryItem).GetItemCount(*inventoryItem));
}

} // namespace Velmora::Game

namespace Velmora {

using Common::ItemDataFinderBase;
using Common::ItemElActionBase;
using Game::EquipToggleItemAction;
using Game::VelmoraInventoryItemTextGenerator;

VELMORA_TYPE(EquipToggleItemAction, ItemElActionBase) {
    type.Field("equippedEvent", &EquipToggleItemAction::equippedEvent);
    type.Field("unequippedEvent", &EquipToggleItemAction::unequippedEvent);
}

VELMORA_TYPE(VelmoraInventoryItemTextGenerator, ItemDataFinderBase) {}

} // namespace Velmora
