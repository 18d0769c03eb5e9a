#pragma once

#include "Common/ItemSystem/Economy/Shop/SellerInterfaces.h"

#include <string>
#include <vector>

namespace Velmora::Common {

/// How often one shop entry has been bought.
struct ShopEntryStatus {
    int purchased = 0;
};

/// One item on sale in a shop, authored inside a stock pack or built in code. Its price starts at `startingPrice`
/// and follows `priceChangeTable` after each purchase, the last price holding beyond the table.
class ShopEntry : public IItemStockEntry {
public:
    const InventoryItemBase* item = nullptr;
    /// The entry's currency when set, else its pack's.
    const ShopCurrency* currencyOverride = nullptr;
    int startingPrice = 0;
    bool limited = true;
    /// Purchases after which a limited entry is sold out.
    int stock = 1;
    /// The prices after the first, second, ... purchase.
    std::vector<int> priceChangeTable;
    /// Locks the entry while the player holds it.
    const InventoryItemBase* itemRequirements = nullptr;

    /// The shop that offered it last.
    mutable IShopInstance* shop = nullptr;
    /// Its stock pack's currency, given when the pack loads or by the code that builds the entry.
    mutable const ShopCurrency* DefaultCurrency = nullptr;

    std::string DisplayName() const;
    std::string Description() const;

    const InventoryItemBase* Item() const override { return item; }
    const ShopCurrency* Currency() const override { return currencyOverride ? currencyOverride : DefaultCurrency; }
    Sprite* IconSprite() const override;
    bool IsLimited() const override { return limited; }
    /// The price after the purchases its shop counted so far.
    int GetPrice() const override;
    Wallet& GetWallet() const override;

    /// The price after `purchases` purchases.
    int CalculatePrice(int purchases) const;
    void Init(IShopInstance& owner) const { shop = &owner; }

private:
    /// Throws MissingKeyError before a shop of this session offered the entry.
    IShopInstance& Shop() const;
};

} // namespace Velmora::Common
