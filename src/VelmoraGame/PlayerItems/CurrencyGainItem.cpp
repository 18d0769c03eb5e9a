/*
 * Pays a currency pickup straight into the wallet. Acquiring the item looks up the wallet of its
 * currency in the session's economy and credits it there.
 */
#include "VelmoraGame/PlayerItems/CurrencyGainItem.h"

#include "Common/ItemSystem/Economy/Shop/ShopCurrency.h"
#include "Common/ItemSystem/Wallet.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "VelmoraGame/Economy/VelmoraEconomy.h"
#include "VelmoraGame/VelmoraGameStateManager.h"

namespace Velmora::Game {

// The credit is the acquired amount times the worth of one piece: 3 pieces with a value of 5 gain
// 15. An item without a currency throws before any wallet is touched.
void CurrencyGainItem::OnAcquired(int amount) const {
    if (!currency)
        throw InvalidOperationError("{} names no currency to gain", LogName());
    VelmoraGameStateManager::Instance()->Economy().walletTable()[*currency].Gain(amount * value);
}

} // namespace Velmora::Game

namespace Velmora {

using Common::InventoryItemBase;
using Game::CurrencyGainItem;

VELMORA_TYPE(CurrencyGainItem, InventoryItemBase) {
    type.Field("currency", &CurrencyGainItem::currency);
    type.Field("value", &CurrencyGainItem::value);
    type.Field("_collectMode", &CurrencyGainItem::_collectMode);
}

} // namespace Velmora
