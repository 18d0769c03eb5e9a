#pragma once

#include "Common/ItemSystem/InventoryItemBase.h"

namespace Velmora::Common {
class ShopCurrency;
}

namespace Velmora::Game {

/// Coins or points found in the world: acquiring n of it adds n x `value` to the player's wallet of `currency`. It
/// lives in the default inventory, so its counts are never saved; the wallet is.
class CurrencyGainItem : public Common::InventoryItemBase {
public:
    const Common::ShopCurrency* currency = nullptr;
    std::int32_t value = 1;
    Common::CollectMode _collectMode = Common::CollectMode::Regular;

    Common::CollectMode collectMode() const override { return _collectMode; }
    std::string InventoryID() const override { return DefaultInventoryID; }
    void OnAcquired(int amount) const override;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game
