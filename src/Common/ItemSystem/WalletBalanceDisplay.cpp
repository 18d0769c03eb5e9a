/*
 * Finds a wallet once at Start, then rewrites the label on each BalanceChanged until destruction.
 */
#include "Common/ItemSystem/WalletBalanceDisplay.h"

#include "Common/ItemSystem/Wallet.h"
#include "Engine/Content/Type.h"
#include "Engine/Text/Text.h"

#include <string>

namespace Velmora::Common {

void WalletBalanceDisplay::Start() {
    wallet_ = FindWallet();
    if (!wallet_)
        return;
    wallet_->BalanceChanged.Subscribe(this, &WalletBalanceDisplay::Refresh);
    // The subscription reports only later changes, so the balance already held is written here.
    Refresh();
}

void WalletBalanceDisplay::OnDestroy() {
    // Start may have found no wallet, and then nothing was subscribed.
    if (wallet_)
        wallet_->BalanceChanged.Unsubscribe(this, &WalletBalanceDisplay::Refresh);
}

void WalletBalanceDisplay::Refresh() {
    if (text && wallet_)
        text->SetText(std::to_string(wallet_->Balance()));
}

} // namespace Velmora::Common

namespace Velmora {

using Common::WalletBalanceDisplay;

VELMORA_TYPE(WalletBalanceDisplay, MonoBehaviour) {
    type.Field("text", &WalletBalanceDisplay::text);
}

} // namespace Velmora
