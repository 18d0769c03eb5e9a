/*
 * Keeps item counts per inventory and moves them to and from save records. Add and Spend change
 * the count first, then call the item's hook, then raise the events, so hooks and listeners see
 * the new balance. InventorySet owns the inventories, finds them by id and saves, loads or resets
 * the named ones together. Saved records hold item ids, which Load turns back into items.
 */
#include "Common/ItemSystem/Inventory.h"

#include "Common/ItemSystem/InventoryItemBase.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"

namespace Velmora::Common {

// To learn whether an entry exists, use Contains and not this result: spending 1 from a count of 0
// also gives -1.
int Inventory::GetItemCount(const InventoryItemBase& item) const {
    const int* count = items_.Find(&item);
    return count ? *count : -1;
}

std::vector<const InventoryItemBase*> Inventory::AllItems() const {
    std::vector<const InventoryItemBase*> all;
    all.reserve(items_.size());
    for (const auto& [item, count] : items_)
        all.push_back(item);
    return all;
}

void Inventory::RegisterKnown(const InventoryItemBase& item) {
    if (!items_.Contains(&item))
        items_[&item] = 0;
}

// The hooks may add to this very inventory (a bundle does), which can move the entries: no reference to a count is
// held across them.
void Inventory::Add(const InventoryItemBase& item, int amount) {
    // Read before the next line, whose operator[] creates the entry. Adding 3 of an absent item
    // gives first = true and a count of 3.
    const bool first = !items_.Contains(&item);
    const int count = items_[&item] += amount;
    item.OnAcquired(amount);
    // finalBalance is the count right after this addition. If OnAcquired adds more of the same
    // item, that inner change raises its events first, with the higher balance.
    const InventoryEventArgs change{.wasFirstPickup = first, .delta = amount, .finalBalance = count, .item = &item};
    ItemPickedUp.Invoke(change);
    ItemAmountChanged.Invoke(change);
}

void Inventory::Spend(const InventoryItemBase& item, int amount) {
    // Spending 5 of 3 held leaves -2, reported as delta -5 and finalBalance -2.
    const int count = items_.At(&item) -= amount;
    item.OnSpent(amount);
    const InventoryEventArgs change{.delta = -amount, .finalBalance = count, .item = &item};
    ItemSpent.Invoke(change);
    ItemAmountChanged.Invoke(change);
}

void Inventory::Reset() {
    // The hooks run while the entries still exist, since each needs its count; the table is
    // cleared only afterwards.
    for (const auto& [item, count] : items_)
        item->OnCleanup(count);
    items_.clear();
}

Inventory::SaveData Inventory::GetSaveData() const {
    SaveData data;
    for (const auto& [item, count] : items_)
        data.items.emplace_back(item->Id(), count);
    return data;
}

void Inventory::Load(const SaveData& saveData, const InventoryItemRefs& allItems) {
    // Filled apart from items_, so an unknown id or a duplicate throws while the inventory still
    // holds its old entries.
    OrderedMap<const InventoryItemBase*, int> loaded;
    for (const auto& [id, count] : saveData.items) {
        const InventoryItemBase* item = allItems[id];
        if (loaded.Contains(item))
            throw DuplicateKeyError("The item \"{}\" is saved twice in the inventory \"{}\"", id, id_);
        loaded[item] = count;
    }
    // The old entries are dropped without OnCleanup. The load effects run after this, so an effect
    // that looks at the inventory finds the loaded counts.
    items_ = std::move(loaded);
    for (const auto& [item, count] : items_)
        if (const auto* effect = dynamic_cast<const ILoadEffectItem*>(item); effect && count > 0)
            effect->OnGameLoaded(count);
}

InventorySet::InventorySet(const Setup& setup) {
    for (const std::string& id : setup.inventoryIds) {
        // Tested first because operator[] would otherwise replace the earlier inventory of the
        // same id.
        if (inventoryTable_.Contains(id))
            throw DuplicateKeyError("The inventory \"{}\" is listed twice in the inventory setup", id);
        // Held by pointer, so references from GetInventory stay valid when the table moves its
        // entries.
        inventoryTable_[id] = std::make_unique<Inventory>(id);
    }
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

InventorySet::SaveData InventorySet::GetSaveData() const {
    SaveData data;
    for (const auto& [id, inventory] : inventoryTable_)
        data.inventories[id] = inventory->GetSaveData();
    return data;
}

void InventorySet::LoadSaveData(const SaveData& saveData, const InventoryItemRefs& inventoryItemRefs) {
    // Records are applied one by one: when an unknown id throws, the inventories before it have
    // already been loaded.
    for (const auto& [id, record] : saveData.inventories) {
        const auto* inventory = inventoryTable_.Find(id);
        if (!inventory)
            throw MissingKeyError("The save holds the inventory \"{}\", which the session has not", id);
        (*inventory)->Load(record, inventoryItemRefs);
    }
}

} // namespace Velmora::Common

namespace Velmora {

using Common::Inventory;
using Common::InventoryItemBase;
using Common::InventoryItemRefs;
using Common::InventorySet;

VELMORA_TYPE(InventorySet::Setup) {
    type.Field("inventoryIds", &InventorySet::Setup::inventoryIds);
}

VELMORA_TYPE(Inventory::SaveData) {
    type.Field("items", &Inventory::SaveData::items);
}

VELMORA_TYPE(InventorySet::SaveData) {
    type.Field("inventories", &InventorySet::SaveData::inventories);
}

VELMORA_TYPE(InventoryItemRefs, Asset) {
    Common::GUIDAssetDatabase<InventoryItemBase>::DescribeFields(type);
}

} // namespace Velmora
