/*
 * Keeps the list of equipped specials, an index into it and the selected special in step. Pickups
 * arrive through the inventory's event and may equip themselves. Changes to the list go through
 * ClampSelection and changes to the index through RefreshSelection, which sets the tracked
 * selection; its callback informs listeners and writes the action into the shared variable. Reset
 * and LoadSaveData bypass that callback and write the variable themselves.
 */
#include "VelmoraGame/PlayerItems/SpecialsWardrobe.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/ItemSystem/Inventory.h"
#include "Common/ItemSystem/InventoryItemBase.h"
#include "Common/ItemSystem/WardrobeItems.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"
#include "VelmoraGame/PlayerItems/SpecialAttackItem.h"
#include "VelmoraGame/PlayerLogic/PlayerActions/Nodes/ActionNodes.h"

#include <algorithm>

namespace Velmora::Game {

// The inventory is held by reference and is used again in the destructor, so it must outlive the
// wardrobe.
SpecialsWardrobe::SpecialsWardrobe(const Setup& setup, Common::Inventory& inventory)
    : setup_(setup), inventory_(inventory), selection_(nullptr, {this, &SpecialsWardrobe::OnSelectionChanged}) {
    inventory_.ItemPickedUp.Subscribe(this, &SpecialsWardrobe::OnItemPickedUp);
    // The variable is an asset and outlives the session: a new session must not find the last one's special in it.
    if (setup_.selectedSpecialVar)
        setup_.selectedSpecialVar->SetValue(nullptr);
}

SpecialsWardrobe::~SpecialsWardrobe() {
    inventory_.ItemPickedUp.Unsubscribe(this, &SpecialsWardrobe::OnItemPickedUp);
}

bool SpecialsWardrobe::IsEquipped(const SpecialAttackItem& special) const {
    // Specials are compared by address, so the same asset object has to be passed in, not a copy
    // with the same id.
    return std::ranges::find(equipedSpecials_, &special) != equipedSpecials_.end();
}

bool SpecialsWardrobe::CanEquip(const SpecialAttackItem& special) const {
    return !IsFull() && !IsEquipped(special);
}

void SpecialsWardrobe::OnItemPickedUp(const Common::InventoryEventArgs& pickup) {
    // The inventory reports other kinds of item too; anything that is not a special is ignored.
    const auto* special = dynamic_cast<const SpecialAttackItem*>(pickup.item);
    if (!special)
        return;
    if (setup_.hasSpecialsVariable)
        setup_.hasSpecialsVariable->ForceValueTo(true);
    // Counts pickup events, whether or not the special is then equipped.
    if (setup_.unlockedSpecialsCountVar)
        setup_.unlockedSpecialsCountVar->SetValue(setup_.unlockedSpecialsCountVar->Value() + 1);
    if (setup_.autoEquip && !IsFull())
        EquipSpecial(*special);
}

// Appends without testing for a free slot or a duplicate; CanEquip answers both. IsFull tests for
// equality with the slot count, so the list must not grow past it.
void SpecialsWardrobe::EquipSpecial(const SpecialAttackItem& special) {
    equipedSpecials_.push_back(&special);
    // Raised before the selection is refreshed, so listeners still see the previous
    // SelectedSpecial here.
    EquippedSpecialsChanged.Invoke();
    ClampSelection();
}

void SpecialsWardrobe::UnequipSpecial(const SpecialAttackItem& special) {
    // A special that is not equipped leaves the list as it is, but the event below is raised all
    // the same.
    if (const auto found = std::ranges::find(equipedSpecials_, &special); found != equipedSpecials_.end())
        equipedSpecials_.erase(found);
    EquippedSpecialsChanged.Invoke();
    ClampSelection();
}

void SpecialsWardrobe::SelectNext() {
    // May step one past the end; RefreshSelection wraps it back to the first special.
    ++selectedIndex_;
    RefreshSelection();
}

void SpecialsWardrobe::SelectPrevious() {
    --selectedIndex_;
    RefreshSelection();
}

void SpecialsWardrobe::SelectSpecial(const SpecialAttackItem& special) {
    const auto found = std::ranges::find(equipedSpecials_, &special);
    if (found == equipedSpecials_.end()) {
        Log::Error("Special {} is not equipped. Ignoring selection request", special.Asset::Name());
        return;
    }
    selectedIndex_ = static_cast<int>(found - equipedSpecials_.begin());
    RefreshSelection();
}

void SpecialsWardrobe::Reset() {
    equipedSpecials_.clear();
    // Neither SelectionChanged nor EquippedSpecialsChanged is raised by a reset. As the callback
    // is skipped, the shared variable has to be cleared by hand below.
    selection_.SetValueWithoutCallback(nullptr);
    selectedIndex_ = 0;
    if (setup_.unlockedSpecialsCountVar)
        setup_.unlockedSpecialsCountVar->SetValue(0);
    if (setup_.selectedSpecialVar)
        setup_.selectedSpecialVar->SetValue(nullptr);
    if (setup_.hasSpecialsVariable)
        setup_.hasSpecialsVariable->ForceValueTo(false);
}

SpecialsWardrobe::SaveData SpecialsWardrobe::GetSaveData() const {
    // The index is a position in the list, so the ids must be written in list order.
    SaveData data{.selectedIndex = selectedIndex_};
    for (const SpecialAttackItem* special : equipedSpecials_)
        data.equippedSpecials.push_back(special->Id());
    return data;
}

void SpecialsWardrobe::LoadSaveData(const SaveData& saveData, const Common::InventoryItemRefs& itemRefs) {
    selectedIndex_ = saveData.selectedIndex;
    equipedSpecials_.clear();
    // Ids of items that are not specials are dropped, as are those beyond the last free slot.
    for (const std::string& id : saveData.equippedSpecials)
        if (const auto* special = dynamic_cast<const SpecialAttackItem*>(itemRefs[id]); special && !IsFull())
            equipedSpecials_.push_back(special);
    // Also protects the clamp below, whose upper bound would be -1 for an empty list.
    if (equipedSpecials_.empty())
        return;
    // A shorter list than at saving keeps the wardrobe usable on its last special.
    selectedIndex_ = std::clamp(selectedIndex_, 0, static_cast<int>(equipedSpecials_.size()) - 1);
    const SpecialAttackItem* selected = equipedSpecials_[static_cast<std::size_t>(selectedIndex_)];
    selection_.SetValueWithoutCallback(selected);
    // The silent assignment above skips OnSelectionChanged, so the action is passed on here.
    if (setup_.selectedSpecialVar)
        setup_.selectedSpecialVar->SetValue(selected->action);
}

// The count itself is allowed: the refresh wraps it to the first special.
void SpecialsWardrobe::ClampSelection() {
    // With A, B and C equipped and C selected, removing C leaves index 2 and a count of 2; the
    // refresh wraps that to 0 and selects A. Removing B while it is selected keeps index 1, which
    // is now C.
    selectedIndex_ = std::clamp(selectedIndex_, 0, static_cast<int>(equipedSpecials_.size()));
    RefreshSelection();
}

void SpecialsWardrobe::RefreshSelection() {
    const int count = static_cast<int>(equipedSpecials_.size());
    // Returns before the modulo, which would otherwise divide by zero.
    if (count == 0) {
        selection_.SetValue(nullptr);
        return;
    }
    // The remainder of a negative number is negative in C++, hence the added count. For three
    // specials, index -1 gives -1, then 2, the last one; index 3 gives 0, the first.
    selectedIndex_ = ((selectedIndex_ % count) + count) % count;
    selection_.SetValue(equipedSpecials_[static_cast<std::size_t>(selectedIndex_)]);
}

void SpecialsWardrobe::OnSelectionChanged(const SpecialAttackItem*, const SpecialAttackItem* selected) {
    // Listeners run before the shared variable is written, so they should rely on the special
    // passed to them and not on the variable.
    SelectionChanged.Invoke(selected);
    if (setup_.selectedSpecialVar)
        setup_.selectedSpecialVar->SetValue(selected ? selected->action : nullptr);
}

// The overloads below take whatever a list screen shows and go through this cast first. For an
// item that is not a special, the questions answer false and the actions do nothing.
const SpecialAttackItem* SpecialsWardrobe::Resolve(const Common::IDisplayableItem& item) const {
    return Common::ResolveWardrobeItem<SpecialAttackItem>(item, "Failed cast of {} in SpecialsWardrobe");
}

bool SpecialsWardrobe::IsEquipped(const Common::IDisplayableItem& item) const {
    const SpecialAttackItem* special = Resolve(item);
    return special && IsEquipped(*special);
}

bool SpecialsWardrobe::CanEquip(const Common::IDisplayableItem& item) const {
    const SpecialAttackItem* special = Resolve(item);
    return special && CanEquip(*special);
}

// Does not ask CanEquip itself; the caller is expected to have done so.
void SpecialsWardrobe::Equip(const Common::IDisplayableItem& item) {
    if (const SpecialAttackItem* special = Resolve(item))
        EquipSpecial(*special);
}

void SpecialsWardrobe::Unequip(const Common::IDisplayableItem& item) {
    if (const SpecialAttackItem* special = Resolve(item))
        UnequipSpecial(*special);
}

} // namespace Velmora::Game

namespace Velmora {

using Game::SpecialsWardrobe;

// Specials are saved by id and not by pointer, and LoadSaveData looks them up again in the item
// table.
VELMORA_TYPE(SpecialsWardrobe::SaveData) {
    type.Field("selectedIndex", &SpecialsWardrobe::SaveData::selectedIndex);
    type.Field("equippedSpecials", &SpecialsWardrobe::SaveData::equippedSpecials);
}

// The three variables are optional: the wardrobe tests each for null before using it.
VELMORA_TYPE(SpecialsWardrobe::Setup) {
    type.Field("slots", &SpecialsWardrobe::Setup::slots);
    type.Field("autoEquip", &SpecialsWardrobe::Setup::autoEquip);
    type.Field("unlockedSpecialsCountVar", &SpecialsWardrobe::Setup::unlockedSpecialsCountVar);
    type.Field("hasSpecialsVariable", &SpecialsWardrobe::Setup::hasSpecialsVariable);
    type.Field("selectedSpecialVar", &SpecialsWardrobe::Setup::selectedSpecialVar);
}

} // namespace Velmora
