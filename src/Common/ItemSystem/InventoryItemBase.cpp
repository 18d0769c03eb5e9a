/*
 * Answers lookups of an item's data by name and describes the fields that each item asset carries.
 */
#include "Common/ItemSystem/InventoryItemBase.h"

#include "Engine/Content/Type.h"
#include "Engine/Rendering/Sprite.h"

namespace Velmora::Common {

// An unknown id gives an empty DataValue, not an error, so callers can ask for data that only some
// items have.
DataValue InventoryItemBase::GetData(std::string_view id) const {
    if (id == "name")
        return displayName;
    if (id == "inventory")
        return InventoryID();
    // The class has several bases; the cast hands the item over as an Asset pointer, not as one of
    // its interfaces.
    if (id == "item")
        return static_cast<const Asset*>(this);
    return {};
}

} // namespace Velmora::Common

namespace Velmora {

using Common::AssetWithGUID;
using Common::InventoryItemBase;

VELMORA_TYPE(InventoryItemBase, AssetWithGUID) {
    type.Field("localizationId", &InventoryItemBase::localizationId);
    type.Field("displayName", &InventoryItemBase::displayName);
    type.Field("description", &InventoryItemBase::description);
    type.Field("sprite", &InventoryItemBase::sprite);
    type.Field("roguelikeGlobeSprite", &InventoryItemBase::roguelikeGlobeSprite);
    type.Field("collectSfxOverride", &InventoryItemBase::collectSfxOverride);
    type.Field("extraCollectMessage", &InventoryItemBase::extraCollectMessage);
}

} // namespace Velmora
