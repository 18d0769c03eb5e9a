/*
 * Unpacks a bundle into its entries on acquisition, passing each entry's item and amount to the
 * general pickup helper.
 */
#include "VelmoraGame/PlayerItems/ItemBundleItem.h"

#include "Engine/Content/Type.h"
#include "VelmoraGame/PlayerItems/VelmoraInventoryIds.h"
#include "VelmoraGame/VelmoraUtils.h"

namespace Velmora::Game {

std::string ItemBundleItem::InventoryID() const {
    return VelmoraInventoryIds::Keys;
}

// The acquired amount is ignored: a bundle with one entry of amount 2 gives 2, even when 3 bundles
// are acquired at once. Entries without an item are skipped.
void ItemBundleItem::OnAcquired(int) const {
    for (const Entry& entry : itemEntries)
        if (entry.item)
            VelmoraUtils::Pickup(*entry.item, entry.amount);
}

} // namespace Velmora::Game

namespace Velmora {

using Common::InventoryItemBase;
using Game::ItemBundleItem;

VELMORA_TYPE(ItemBundleItem::Entry) {
    type.Field("item", &ItemBundleItem::Entry::item);
    type.Field("amount", &ItemBundleItem::Entry::amount);
}

VELMORA_TYPE(ItemBundleItem, InventoryItemBase) {
    type.Field("itemEntries", &ItemBundleItem::itemEntries);
}

} // namespace Velmora
