/*
 * Describes the currency asset and its id table to the content system; the table's field
 * description comes from the shared GUIDAssetDatabase template.
 */
#include "Common/ItemSystem/Economy/Shop/ShopCurrency.h"

#include "Engine/Content/Type.h"
#include "Engine/Rendering/Sprite.h"

namespace Velmora {

using Common::AssetWithGUID;
using Common::CurrencyRefs;
using Common::ShopCurrency;

VELMORA_TYPE(ShopCurrency, AssetWithGUID) {
    type.Field("icon", &ShopCurrency::icon);
}

VELMORA_TYPE(CurrencyRefs, Asset) {
    Common::GUIDAssetDatabase<ShopCurrency>::DescribeFields(type);
}

} // namespace Velmora
