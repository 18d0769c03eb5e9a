#include "VelmoraGame/PlayerItems/CurrencyGainItem.h"

#include "Common/ItemSystem/Economy/Shop/ShopCurrency.h"
#include "Common/ItemSystem/Wallet.h"
#include "Engine/Content/Type.h"
#include "VelmoraGame/Economy/VelmoraEconomy.h"

namespace Velmora::Game {

void CurrencyGainItem::OnAcquired(int amount) const {
    VelmoraEconomy::Instance().walletTable().GetWalletFor(*currency).Gain(amount * value);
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
