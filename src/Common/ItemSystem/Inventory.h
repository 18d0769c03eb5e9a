#pragma once

#include "Common/Ids/AssetWithGUID.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/OrderedMap.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmora::Common {

class InventoryItemBase;

/// The id table through which saved item ids become items again.
class InventoryItemRefs : public GUIDAssetDatabase<InventoryItemBase> {
private:
    VELMORA_DESCRIBED;
};

/// One change of one count; a pickup and its amount change share the record.
struct InventoryEventArgs {
    bool wasFirstPickup = false;
    int delta = 0;
    int finalBalance = 0;
    const InventoryItemBase* item = nullptr;
};

/// What inventories raise on a change; one record serves both events of one change.
using InventoryAction = Event<const InventoryEventArgs&>;

/// Counts items by asset. No entry means never collected nor registered (a count of -1), 0 means known but not held;
/// counts are never clamped, so spending more than is held leaves a negative count.
class Inventory {
public:
    /// Every entry in table order, as (item id, count); counts of 0 included.
    struct SaveData {
        std::vector<std::pair<std::string, int>> items;
    };

    InventoryAction ItemPickedUp;
    InventoryAction ItemSpent;
    InventoryAction ItemAmountChanged;

    explicit Inventory(std::string id) : id_(std::move(id)) {}

    const std::string& Id() const { return id_; }
    const OrderedMap<const InventoryItemBase*, int>& Items() const { return items_; }
    int GetItemCount(const InventoryItemBase& item) const;
    bool HasItem(const InventoryItemBase& item) const { return GetItemCount(item) > 0; }
    bool WasEverCollected(const InventoryItemBase& item) const { return items_.Contains(&item); }
    /// Every item with an entry, known or held, in the order the entries were made.
    std::vector<const InventoryItemBase*> AllItems() const;
    /// Known with a count of 0, unless it has an entry already.
    void RegisterKnown(const InventoryItemBase& item);

    /// Adds (an absent item starts at 0), tells the item, then raises ItemPickedUp and ItemAmountChanged.
    void Add(const InventoryItemBase& item, int amount);
    /// Subtracts without a check, tells the item, then raises ItemSpent and ItemAmountChanged. Throws
    /// MissingKeyError for an item that has no entry.
    void Spend(const InventoryItemBase& item, int amount);
    /// Tells every item its count, then forgets them all.
    void Reset();

    SaveData GetSaveData() const;
    /// Replaces the table by the record's entries without events, then lets held items that re-apply something on
    /// loading do so. Throws MissingKeyError for an id the table lacks and ArgumentError for an item saved twice.
    void Load(const SaveData& saveData, const InventoryItemRefs& allItems);

private:
    std::string id_;
    OrderedMap<const InventoryItemBase*, int> items_;
};

/// The session's inventories by id, and the default one (empty id) for items that name none.
class InventorySet {
public:
    struct Setup {
        std::vector<std::string> inventoryIds;
    };
    /// The named inventories' records by id; the default inventory is never saved.
    struct SaveData {
        static constexpr std::string_view RecordKey = "Harrowdeck.Common.ItemSystem.InventorySet+SaveData";

        OrderedMap<std::string, Inventory::SaveData> inventories;
    };

    /// Throws ArgumentError for an id listed twice.
    explicit InventorySet(const Setup& setup);

    /// The default inventory for an empty id. Throws MissingKeyError for an id the setup does not list.
    Inventory& GetInventory(std::string_view id);
    Inventory& GetInventoryFor(const InventoryItemBase& item);
    /// Resets every named inventory, in setup order; the default one keeps its items.
    void Reset();

    SaveData GetSaveData() const;
    /// Loads each saved inventory into the one of its id; inventories the record lacks keep what they hold. Throws
    /// MissingKeyError for an inventory id the setup lacks.
    void LoadSaveData(const SaveData& saveData, const InventoryItemRefs& inventoryItemRefs);

private:
    OrderedMap<std::string, std::unique_ptr<Inventory>> inventoryTable_;
    Inventory defaultInventory_{""};
};

} // namespace Velmora::Common
