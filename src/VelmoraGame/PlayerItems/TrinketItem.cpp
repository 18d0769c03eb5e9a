/*
 * Ties trinket items to the "trinkets" inventory and describes their slot cost and effect graph to
 * the type system, with InventoryItemBase as the described base type.
 */
#include "VelmoraGame/PlayerItems/TrinketItem.h"

#include "Engine/Content/Type.h"
#include "VelmoraGame/Effects/EffectAsset.h"
#include "VelmoraGame/PlayerItems/VelmoraInventoryIds.h"

namespace Velmora::Game {

std::string TrinketItem::InventoryID() const {
    return VelmoraInventoryIds::Trinkets;
}

} // namespace Velmora::Game

namespace Velmora {

using Common::InventoryItemBase;
using Game::TrinketItem;

VELMORA_TYPE(TrinketItem, InventoryItemBase) {
    type.Field("equipCost", &TrinketItem::equipCost);
    type.Field("effect", &TrinketItem::effect);
}

} // namespace Velmora
