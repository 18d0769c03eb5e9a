/*
 * Runs one shop: rebuilds its offer from the preset's enabled stock packs, counts purchases per
 * entry and carries them out on inventory and wallet. RefreshPurchaseOptions or LoadSaveData must
 * come first, since they create the statuses that prices and stock checks read and point the
 * entries back here. Statuses are keyed by entry address, so the preset's entries must stay in
 * place while the shop lives; saved records go by position instead.
 */
#include "Common/ItemSystem/Economy/Shop/ShopInstance.h"

#include "Common/ItemSystem/Inventory.h"
#include "Common/ItemSystem/InventoryItemBase.h"
#include "Common/ItemSystem/Wallet.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"

namespace Velmora::Common {

ShopInstance::ShopInstance(Common::InventorySet& inventorySet, const IShopPreset& preset,
                           Common::WalletTable& walletTable)
    : inventorySet_(&inventorySet), preset_(&preset), walletTable_(&walletTable) {}

ShopInstance::~ShopInstance() {
    // Another shop may have offered the entry since, so only a pointer still aimed here is
    // cleared. Asking such an entry for its price then throws instead of reaching a destroyed
    // shop.
    for (const auto& [entry, status] : statusesByEntry_)
        if (entry->shop == this)
            entry->shop = nullptr;
}

bool ShopInstance::IsPurchaseLocked(const ShopEntry& entry) const {
    // Held, not missing, locks it: a requirement item marks what the player no longer needs.
    return entry.itemRequirements &&
           inventorySet_->GetInventoryFor(*entry.itemRequirements).GetItemCount(*entry.itemRequirements) > 0;
}

bool ShopInstance::IsSoldOut(const ShopEntry& entry) const {
    return entry.limited && GetStatus(entry).purchased >= entry.stock;
}

void ShopInstance::PerformPurchase(const ShopEntry& entry, int amount) {
    // Price and wallet are fetched before anything changes. The purchase count selects the price:
    // two units at 10 cost 20 together, even if the table asks 15 from the next purchase on. An
    // entry without a currency throws here, before the item is added.
    const int unitPrice = entry.GetPrice();
    Wallet& wallet = GetWalletFor(entry);
    inventorySet_->GetInventoryFor(*entry.item).Add(*entry.item, amount);
    // One purchase moves the price table and the stock one step, however many units it bought.
    GetStatus(entry).purchased += 1;
    const std::int64_t total = TotalPrice(unitPrice, amount);
    if (total > 0)
        wallet.Spend(total);
    else if (total < 0)
        Log::Error("Shop Entry {} has negative total price", entry.item->displayName);
}

Wallet& ShopInstance::GetWalletFor(const ShopEntry& entry) const {
    const ShopCurrency* currency = entry.Currency();
    if (!currency)
        throw MissingKeyError("Shop Entry {} has no currency", entry.item ? entry.item->displayName : "");
    return walletTable_->GetWalletFor(*currency);
}

void ShopInstance::RefreshPurchaseOptions() {
    purchaseOptions_.clear();
    for (const IShopStockPack* pack : preset_->StockPacks())
        if (pack->IsEnabled())
            for (const ShopEntry& entry : pack->Entries())
                purchaseOptions_.push_back(&entry);
    for (const ShopEntry* entry : purchaseOptions_) {
        // An existing status is kept, so an entry retains its count when its pack is disabled and
        // enabled again, or when it came from a save.
        if (!statusesByEntry_.Contains(entry))
            statusesByEntry_[entry] = std::make_unique<ShopEntryStatus>();
        entry->Init(*this);
    }
}

ShopEntryStatus& ShopInstance::GetStatus(const ShopEntry& entry) const {
    return *statusesByEntry_.At(&entry);
}

ShopInstance::SaveData ShopInstance::GetSaveData() const {
    SaveData data;
    // Disabled packs are written too, and an entry without a status as an empty place, so that
    // positions in the record match the preset.
    for (const IShopStockPack* pack : preset_->StockPacks()) {
        StockPackSaveData& packData = data.stockPacksData.emplace_back();
        for (const ShopEntry& entry : pack->Entries()) {
            const auto* status = statusesByEntry_.Find(&entry);
            packData.entryStatuses.push_back(status ? std::optional(**status) : std::nullopt);
        }
    }
    return data;
}

void ShopInstance::LoadSaveData(const SaveData& saveData) {
    const std::vector<const IShopStockPack*> packs = preset_->StockPacks();
    // A shorter record is accepted: with two packs saved and three in the preset, the third keeps
    // its present state. The same holds for the entries within a pack.
    if (saveData.stockPacksData.size() > packs.size())
        throw OutOfRangeError("The shop record has {} stock packs, the shop {}", saveData.stockPacksData.size(),
                              packs.size());
    for (std::size_t i = 0; i < saveData.stockPacksData.size(); ++i) {
        const auto& statuses = saveData.stockPacksData[i].entryStatuses;
        const std::span<const ShopEntry> entries = packs[i]->Entries();
        if (statuses.size() > entries.size())
            throw OutOfRangeError("The shop record has {} entries in stock pack {}, the shop {}", statuses.size(), i,
                                  entries.size());
        for (std::size_t j = 0; j < statuses.size(); ++j)
            if (statuses[j]) {
                const ShopEntry* entry = &entries[j];
                statusesByEntry_[entry] = std::make_unique<ShopEntryStatus>(*statuses[j]);
                entry->Init(*this);
            }
    }
}

} // namespace Velmora::Common

namespace Velmora {

using Common::ShopInstance;

VELMORA_TYPE(ShopInstance::StockPackSaveData) {
    type.Field("entryStatuses", &ShopInstance::StockPackSaveData::entryStatuses);
}

VELMORA_TYPE(ShopInstance::SaveData) {
    type.Field("stockPacksData", &ShopInstance::SaveData::stockPacksData);
}

} // namespace Velmora
