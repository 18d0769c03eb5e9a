#include "VelmoraGame/PlayerItems/CurrencyGainItem.h"

#include "Engine/Content/Type.h"

namespace Velmora::Game {

void CurrencyGainItem::OnAcquired(int) const {
    // TODO(economy): the economy's wallet of `currency` gains amount x value.
}

} // namespace Velmora::Game

namespace Velmora {

using Common::InventoryItemBase;
using Game::CurrencyGainItem;

VELMORA_TYPE(CurrencyGainItem, InventoryItemBase) {
    // TODO(economy): the "currency" field, once the currency asset is known here.
    type.Field("value", &CurrencyGainItem::value);
    type.Field("_collectMode", &CurrencyGainItem::_collectMode);
}

} // namespace Velmora
