/*
 * Registers item packs and their pools as content types; slots and options list their fields here,
 * while the two assets take theirs from their class templates.
 */
#include "Common/RandomDrops/ItemRngPack.h"

#include "Common/ItemSystem/InventoryItemBase.h"
#include "Engine/Content/Type.h"

namespace Velmora {

using Common::ItemRngPack;
using Common::ItemRngPackPool;
using Common::RngPackSlot;
using Common::RngPackSlotOption;

VELMORA_TYPE(RngPackSlotOption) {
    type.Field("id", &RngPackSlotOption::id);
    type.Field("weight", &RngPackSlotOption::weight);
}

VELMORA_TYPE(RngPackSlot) {
    type.Field("options", &RngPackSlot::options);
    type.Field("amount", &RngPackSlot::amount);
}

VELMORA_TYPE(ItemRngPackPool, Asset) {
    Common::RngPackPoolSetAsset<const Common::InventoryItemBase*>::DescribeFields(type);
}

// The resolved rewardSet is not among the described fields, since OnLoaded rebuilds it from pool
// and slots.
VELMORA_TYPE(ItemRngPack, Asset) {
    Common::RngPackAsset<const Common::InventoryItemBase*, ItemRngPackPool>::DescribeFields(type);
}

} // namespace Velmora
