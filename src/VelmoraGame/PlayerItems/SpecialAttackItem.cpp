/*
 * Registers the special attack's entry action as a content field, on top of those of the inventory
 * item base.
 */
#include "VelmoraGame/PlayerItems/SpecialAttackItem.h"

#include "Engine/Content/Type.h"
#include "VelmoraGame/PlayerLogic/PlayerActions/Nodes/ActionNodes.h"

namespace Velmora {

using Common::InventoryItemBase;
using Game::SpecialAttackItem;

VELMORA_TYPE(SpecialAttackItem, InventoryItemBase) {
    type.Field("action", &SpecialAttackItem::action);
}

} // namespace Velmora
