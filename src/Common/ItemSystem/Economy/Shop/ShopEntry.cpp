/*
 * Answers questions about a shop entry from its item and from the shop that last offered it. The
 * entry holds the authored prices while the purchase count lives in the shop's status, so GetPrice
 * and GetWallet need the shop that Init set and throw without one. CalculatePrice works without a
 * shop.
 */
#include "Common/ItemSystem/Economy/Shop/ShopEntry.h"

#include "Common/ItemSystem/Economy/Shop/ShopCurrency.h"
#include "Common/ItemSystem/Economy/Shop/ShopInstance.h"
#include "Common/ItemSystem/InventoryItemBase.h"
#include "Engine/Content/Type.h"
#include "Engine/Rendering/Sprite.h"

#include <algorithm>

namespace Velmora::Common {

std::string ShopEntry::DisplayName() const {
    return item->displayName;
}

std::string ShopEntry::Description() const {
    return item->description;
}

Sprite* ShopEntry::IconSprite() const {
    return item->sprite;
}

int ShopEntry::GetPrice() const {
    return CalculatePrice(Shop().GetStatus(*this).purchased);
}

Wallet& ShopEntry::GetWallet() const {
    return Shop().GetWalletFor(*this);
}

IShopInstance& ShopEntry::Shop() const {
    if (!shop)
        throw MissingKeyError("Shop Entry {} is in no shop of this session", item ? item->displayName : "");
    return *shop;
}

int ShopEntry::CalculatePrice(int purchases) const {
    if (purchases == 0 || priceChangeTable.empty())
        return startingPrice;
    // An empty table has returned above, so the last index is at least 0. With a table of 20 and
    // 30, one purchase gives 20, two give 30, and five still give 30.
    const auto last = static_cast<int>(priceChangeTable.size()) - 1;
    return priceChangeTable[static_cast<std::size_t>(std::min(purchases - 1, last))];
}

} // namespace Velmora::Common

namespace Velmora {

using Common::ShopEntry;
using Common::ShopEntryStatus;

VELMORA_TYPE(ShopEntry) {
    type.Field("item", &ShopEntry::item);
    type.Field("currencyOverride", &ShopEntry::currencyOverride);
    type.Field("startingPrice", &ShopEntry::startingPrice);
    type.Field("limited", &ShopEntry::limited);
    type.Field("stock", &ShopEntry::stock);
    type.Field("priceChangeTable", &ShopEntry::priceChangeTable);
    type.Field("itemRequirements", &ShopEntry::itemRequirements);
}

VELMORA_TYPE(ShopEntryStatus) {
    type.Field("purchased", &ShopEntryStatus::purchased);
}

} // namespace Velmora
