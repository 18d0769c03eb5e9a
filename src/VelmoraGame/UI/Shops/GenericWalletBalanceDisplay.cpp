/*
 * Puts the currency's icon beside a balance and tells the base display which wallet to read: the
 * one the session's economy keeps for that currency.
 */
#include "VelmoraGame/UI/Shops/GenericWalletBalanceDisplay.h"

#include "Common/ItemSystem/Economy/Shop/ShopCurrency.h"
#include "Common/ItemSystem/Wallet.h"
#include "Engine/Content/Type.h"
#include "Engine/UI/Graphic.h"
#include "VelmoraGame/Economy/VelmoraEconomy.h"

namespace Velmora::Game {

void GenericWalletBalanceDisplay::Refresh() {
    // Written on every refresh, so a currency changed at run time gets its own icon from the next
    // Refresh on.
    if (icon && currency)
        icon->sprite = currency->icon;
    WalletBalanceDisplay::Refresh();
}

Common::Wallet* GenericWalletBalanceDisplay::FindWallet() {
    return &VelmoraEconomy::Instance().walletTable().GetWalletFor(*currency);
}

} // namespace Velmora::Game

namespace Velmora {

using Common::WalletBalanceDisplay;
using Game::GenericWalletBalanceDisplay;

VELMORA_TYPE(GenericWalletBalanceDisplay, WalletBalanceDisplay) {
    type.Field("currency", &GenericWalletBalanceDisplay::currency);
    type.Field("icon", &GenericWalletBalanceDisplay::icon);
}

} // namespace Velmora
