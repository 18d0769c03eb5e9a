#pragma once

#include "Common/ItemSystem/IWardrobe.h"
#include "Common/ItemSystem/Inventory.h"
#include "Common/ItemSystem/InventoryItemBase.h"
#include "Common/ItemSystem/WardrobeItems.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Object.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

namespace Velmora::Common {

/// The equipped part of one inventory: owned items of kind T go into a pool of slots, each item taking as many as
/// GetItemCost says. Equip and Unequip test nothing; screens ask CanEquip and IsEquipped first.
///
///     if (wardrobe.CanEquip(charm)) wardrobe.Equip(charm);   // UsedSlots grows by the charm's cost
template <class T>
class SlotWardrobeBase : public Object, public IWardrobe {
public:
    struct SaveData {
        std::int32_t slots = 0;
        /// The ids of the equipped items, in equip order.
        std::vector<std::string> equippedItems;
    };

    Event<> AnyChangesEvent;
    Event<const T&> ItemEquipped;
    Event<const T&> ItemUnequipped;

    SlotWardrobeBase(Inventory& inventory, std::vector<const T*> allItems, int slots)
        : inventory_(inventory), totalSlots_(slots), allItems_(std::move(allItems)), startingSlots_(slots) {}

    int TotalSlots() const { return totalSlots_; }
    int UsedSlots() const { return usedSlots_; }
    int RemainingSlots() const { return totalSlots_ - usedSlots_; }
    const std::vector<const T*>& Equipped() const { return equippedItems_; }
    /// Every item of the kind, owned or not.
    const std::vector<const T*>& AllItems() const { return allItems_; }
    Inventory& ItemInventory() const { return inventory_; }

    bool IsEquipped(const T& item) const { return std::ranges::find(equippedItems_, &item) != equippedItems_.end(); }
    bool IsOwned(const T& item) const { return inventory_.HasItem(item); }
    virtual bool CanEquip(const T& item) const {
        return !IsEquipped(item) && IsOwned(item) && RemainingSlots() >= GetItemCost(item);
    }

    void Equip(const T& item) {
        equippedItems_.push_back(&item);
        RecountUsedSlots();
        OnEquip(item);
        ItemEquipped.Invoke(item);
        AnyChangesEvent.Invoke();
    }
    /// The hook and the events run even for an item that was not equipped.
    void Unequip(const T& item) {
        if (const auto found = std::ranges::find(equippedItems_, &item); found != equippedItems_.end())
            equippedItems_.erase(found);
        RecountUsedSlots();
        OnUnequip(item);
        ItemUnequipped.Invoke(item);
        AnyChangesEvent.Invoke();
    }
    /// Unequips everything in equip order, each with its hook and events; the slot count stays.
    void Reset() {
        const std::vector<const T*> equipped = equippedItems_;
        for (const T* item : equipped)
            Unequip(*item);
        equippedItems_.clear();
        RecountUsedSlots();
    }

    void IncreaseSlots() { ++totalSlots_; }
    void SetMaxSlots(int value) { totalSlots_ = value; }
    /// Gives one of every item of the kind that is not held, through the inventory's pickup.
    void UnlockAll() {
        for (const T* item : allItems_)
            if (!inventory_.HasItem(*item))
                inventory_.Add(*item, 1);
    }

    SaveData GetSaveData() const {
        SaveData data{.slots = totalSlots_};
        for (const T* item : equippedItems_)
            data.equippedItems.push_back(item->Id());
        return data;
    }
    /// Takes the saved slot count, then equips the saved items in order, with hooks and events. Throws
    /// MissingKeyError for an id the table lacks and InvalidCastError for an item of another kind.
    void LoadSaveData(const SaveData& saveData, const InventoryItemRefs& itemRefs) {
        totalSlots_ = saveData.slots;
        for (const std::string& id : saveData.equippedItems) {
            const auto* item = dynamic_cast<const T*>(itemRefs[id]);
            if (!item)
                throw InvalidCastError("The saved item \"{}\" is not of the wardrobe's kind", id);
            Equip(*item);
        }
    }

    Event<>& AnyChanges() override { return AnyChangesEvent; }
    bool CanEquip(const IDisplayableItem& item) const override {
        const T* resolved = Resolve(item);
        return resolved && CanEquip(*resolved);
    }
    void Equip(const IDisplayableItem& item) override {
        if (const T* resolved = Resolve(item))
            Equip(*resolved);
    }
    void Unequip(const IDisplayableItem& item) override {
        if (const T* resolved = Resolve(item))
            Unequip(*resolved);
    }
    bool IsEquipped(const IDisplayableItem& item) const override {
        const T* resolved = Resolve(item);
        return resolved && IsEquipped(*resolved);
    }

protected:
    virtual void OnEquip(const T&) {}
    virtual void OnUnequip(const T&) {}
    virtual int GetItemCost(const T& item) const = 0;

private:
    static const T* Resolve(const IDisplayableItem& item) {
        return ResolveWardrobeItem<T>(item, "Failed cast of {} in a slot wardrobe");
    }
    void RecountUsedSlots() {
        usedSlots_ = std::accumulate(equippedItems_.begin(), equippedItems_.end(), 0,
                                     [this](int sum, const T* item) { return sum + GetItemCost(*item); });
    }

    Inventory& inventory_;
    int totalSlots_ = 0;
    int usedSlots_ = 0;
    std::vector<const T*> equippedItems_;
    std::vector<const T*> allItems_;
    int startingSlots_ = 0;
};

/// A slot wardrobe whose items say what they cost.
template <class T>
class SlotCostWardrobe : public SlotWardrobeBase<T> {
public:
    using SlotWardrobeBase<T>::SlotWardrobeBase;

protected:
    int GetItemCost(const T& item) const override { return item.SlotCost(); }
};

/// A slot wardrobe where every item takes one slot.
template <class T>
class SlotWardrobe : public SlotWardrobeBase<T> {
public:
    using SlotWardrobeBase<T>::SlotWardrobeBase;

protected:
    int GetItemCost(const T&) const override { return 1; }
};

} // namespace Velmora::Common
