#include "Common/ItemSystem/Inventory.h"

#include "Common/ItemSystem/InventoryItemBase.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"

namespace Velmora::Common {

int Inventory::GetItemCount(const InventoryItemBase& item) const {
    const int* count = items_.Find(&item);
    return count ? *count : -1;
}

void Inventory::RegisterKnown(const InventoryItemBase& item) {
    if (!items_.Contains(&item))
        items_[&item] = 0;
}

void Inventory::Add(const InventoryItemBase& item, int amount) {
    const bool first = !items_.Contains(&item);
    int& count = items_[&item];
    count += amount;
    item.OnAcquired(amount);
    const InventoryEventArgs change{.wasFirstPickup = first, .delta = amount, .finalBalance = count, .item = &item};
    ItemPickedUp.Invoke(change);
    ItemAmountChanged.Invoke(change);
}

void Inventory::Spend(const InventoryItemBase& item, int amount) {
    int& count = items_.At(&item);
    count -= amount;
    item.OnSpent(amount);
    const InventoryEventArgs change{.delta = -amount, .finalBalance = count, .item = &item};
    ItemSpent.Invoke(change);
    ItemAmountChanged.Invoke(change);
}

void Inventory::Reset() {
    for (const auto& [item, count] : items_)
        item->OnCleanup(count);
    items_.clear();
}

InventorySet::InventorySet(const Setup& setup) {
    for (const std::string& id : setup.inventoryIds)
        inventoryTable_[id] = std::make_unique<Inventory>(id);
}

Inventory& InventorySet::GetInventory(std::string_view id) {
    if (id.empty())
        return defaultInventory_;
    if (const auto* inventory = inventoryTable_.Find(id))
        return **inventory;
    throw MissingKeyError("There is no inventory \"{}\"", id);
}

Inventory& InventorySet::GetInventoryFor(const InventoryItemBase& item) {
    return GetInventory(item.InventoryID());
}

void InventorySet::Reset() {
    for (const auto& [id, inventory] : inventoryTable_)
        inventory->Reset();
}

} // namespace Velmora::Common

namespace Velmora {

using Common::InventorySet;

VELMORA_TYPE(InventorySet::Setup) {
    type.Field("inventoryIds", &InventorySet::Setup::inventoryIds);
}

} // namespace Velmora
