#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Velmora {
class Sprite;
}

namespace Velmora::Common {

class InventoryItemBase;
class InventorySet;
class ShopCurrency;
class ShopEntry;
class ShopUIElement;
class Wallet;

/// One thing on sale, as the seller screens and the purchase popup see it.
class IItemStockEntry {
public:
    virtual ~IItemStockEntry() = default;
    virtual const InventoryItemBase* Item() const = 0;
    virtual const ShopCurrency* Currency() const = 0;
    virtual Sprite* IconSprite() const = 0;
    /// Limited entries are bought one unit at a time.
    virtual bool IsLimited() const = 0;
    /// The price of one unit now.
    virtual int GetPrice() const = 0;
    /// Throws MissingKeyError when its currency has no wallet.
    virtual Wallet& GetWallet() const = 0;
};

/// What `amount` units at `unitPrice` cost together. Taken in 64 bits, so that a large price or amount cannot wrap
/// around into a small or negative total.
constexpr std::int64_t TotalPrice(int unitPrice, int amount) {
    return std::int64_t{unitPrice} * amount;
}

/// What a seller answers about its entries. A purchase is carried out only after the screen has refused what is
/// locked, sold out or unaffordable; `PerformPurchase` checks nothing again.
template <class Entry>
class ISellerInstance {
public:
    virtual ~ISellerInstance() = default;
    virtual int CalculatePrice(const Entry& entry) const = 0;
    virtual bool IsPurchaseLocked(const Entry& entry) const = 0;
    virtual bool IsPurchaseHidden(const Entry& entry) const = 0;
    virtual bool IsSoldOut(const Entry& entry) const = 0;
    virtual void PerformPurchase(const Entry& entry, int amount) = 0;
    virtual Wallet& GetWalletFor(const Entry& entry) const = 0;
};

struct ShopEntryStatus;

/// A shop: a seller over shop entries whose offer is rebuilt on demand.
class IShopInstance : public ISellerInstance<ShopEntry> {
public:
    virtual Common::InventorySet& InventorySet() const = 0;
    virtual const std::vector<const ShopEntry*>& PurchaseOptions() const = 0;
    /// The row template the shop's preset asks for, or null for the screen's own.
    virtual const ShopUIElement* UIElementOverride() const = 0;
    /// Judges the stock packs' conditions now; must run before any question about an entry.
    virtual void RefreshPurchaseOptions() = 0;
    /// Throws MissingKeyError for an entry that was never offered nor loaded.
    virtual ShopEntryStatus& GetStatus(const ShopEntry& entry) const = 0;
};

/// A list of entries that is on offer while its condition holds.
class IShopStockPack {
public:
    virtual ~IShopStockPack() = default;
    virtual std::span<const ShopEntry> Entries() const = 0;
    virtual bool IsEnabled() const = 0;
};

/// What a shop sells: its icon, row template and stock packs.
class IShopPreset {
public:
    virtual ~IShopPreset() = default;
    virtual Sprite* Icon() const = 0;
    virtual const ShopUIElement* UIElOverride() const = 0;
    /// Every pack, enabled or not.
    virtual std::vector<const IShopStockPack*> StockPacks() const = 0;
};

} // namespace Velmora::Common
