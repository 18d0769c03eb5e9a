#include "VelmoraGame/PlayerItems/TeaItem.h"

#include "Engine/Content/Type.h"
#include "Engine/Rendering/Sprite.h"

namespace Velmora::Game {

Common::DataValue TeaItem::GetData(std::string_view id) const {
    if (id == "item")
        return static_cast<const Asset*>(this);
    return {};
}

} // namespace Velmora::Game

namespace Velmora {

using Common::AssetWithGUID;
using Common::InventoryItemBase;
using Game::EmptyConsumable;
using Game::TeaHerbItem;
using Game::TeaItem;
using Game::TeaItemRefs;

VELMORA_TYPE(TeaItem, AssetWithGUID) {
    type.Field("iconBig", &TeaItem::iconBig);
    type.Field("iconSmall", &TeaItem::iconSmall);
    type.Field("shortDescription", &TeaItem::shortDescription);
    type.Field("localizationId", &TeaItem::localizationId);
    type.Field("herbItem", &TeaItem::herbItem);
    type.Field("displayName", &TeaItem::displayName);
    type.Field("description", &TeaItem::description);
    type.Field("usedSfx", &TeaItem::usedSfx);
    type.Field("orderIndex", &TeaItem::orderIndex);
    type.Field("useTimeMultiplierVarId", &TeaItem::useTimeMultiplierVarId);
}

VELMORA_TYPE(EmptyConsumable, TeaItem) {}

VELMORA_TYPE(TeaItemRefs, Asset) {
    Common::GUIDAssetDatabase<TeaItem>::DescribeFields(type);
}

VELMORA_TYPE(TeaHerbItem, InventoryItemBase) {
    type.Field("autoFill", &TeaHerbItem::autoFill);
    type.Field("teaType", &TeaHerbItem::teaType);
}

} // namespace Velmora
