#pragma once

#include "Common/ItemSystem/Economy/Shop/ShopPresets.h"
#include "Engine/Core/OrderedMap.h"

#include <memory>
#include <optional>

namespace Velmora::Common {

class WalletTable;

/// The running form of a shop: one purchase status per entry it has offered, purchases and the save record.
///
///     ShopInstance shop(inventories, *preset, wallets);
///     shop.RefreshPurchaseOptions();            // before any question about an entry
///     shop.PerformPurchase(*shop.PurchaseOptions()[0], 1);
class ShopInstance : public IShopInstance {
public:
    struct StockPackSaveData {
        /// One per entry of the pack, null for an entry without a status.
        std::vector<std::optional<ShopEntryStatus>> entryStatuses;
    };
    struct SaveData {
        /// One per stock pack of the preset, disabled packs included.
        std::vector<StockPackSaveData> stockPacksData;
    };

    ShopInstance(Common::InventorySet& inventorySet, const IShopPreset& preset, WalletTable& walletTable);
    /// Entries are shared by every session: those that name this shop forget it.
    ~ShopInstance() override;
    ShopInstance(const ShopInstance&) = delete;

    const IShopPreset& Preset() const { return *preset_; }
    Common::WalletTable& WalletTable() const { return *walletTable_; }

    int CalculatePrice(const ShopEntry& entry) const override { return entry.GetPrice(); }
    /// Locked while the entry's requirement item is held.
    bool IsPurchaseLocked(const ShopEntry& entry) const override;
    bool IsPurchaseHidden(const ShopEntry&) const override { return false; }
    bool IsSoldOut(const ShopEntry& entry) const override;
    /// Adds the items, counts one purchase whatever the amount, then pays amount times the unit price.
    void PerformPurchase(const ShopEntry& entry, int amount) override;
    Wallet& GetWalletFor(const ShopEntry& entry) const override;
    Common::InventorySet& InventorySet() const override { return *inventorySet_; }
    const std::vector<const ShopEntry*>& PurchaseOptions() const override { return purchaseOptions_; }
    const ShopUIElement* UIElementOverride() const override { return preset_->UIElOverride(); }
    void RefreshPurchaseOptions() override;
    ShopEntryStatus& GetStatus(const ShopEntry& entry) const override;

    SaveData GetSaveData() const;
    /// Matches entries by position. Throws OutOfRangeError for more packs or statuses than the preset has.
    void LoadSaveData(const SaveData& saveData);

private:
    // Statuses are held apart so that their addresses stay put while the table grows.
    OrderedMap<const ShopEntry*, std::unique_ptr<ShopEntryStatus>> statusesByEntry_;
    Common::InventorySet* inventorySet_;
    const IShopPreset* preset_;
    Common::WalletTable* walletTable_;
    std::vector<const ShopEntry*> purchaseOptions_;
};

} // namespace Velmora::Common
