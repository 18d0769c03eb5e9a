#pragma once

#include "Common/ItemSystem/WalletBalanceDisplay.h"

namespace Velmora {
class UiImage;
}

namespace Velmora::Common {
class ShopCurrency;
}

namespace Velmora::Game {

/// The balance of one currency of the session's economy, beside the currency's icon.
class GenericWalletBalanceDisplay final : public Common::WalletBalanceDisplay {
public:
    const Common::ShopCurrency* currency = nullptr;
    Ref<UiImage> icon;

    void Refresh() override;

private:
    VELMORA_DESCRIBED;
    Common::Wallet* FindWallet() override;
};

} // namespace Velmora::Game
