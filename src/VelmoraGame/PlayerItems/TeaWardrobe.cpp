/*
 * Keeps the player's gourds and moves doses between the herb inventory, the slots and the player.
 * Each slot is a heap object owned by the wardrobe and refers back to it, so drinking the last
 * dose can make the wardrobe remove or clear that slot. A slot's stored index must match its place
 * in the list, which is why changes of order end in RefreshSlotOrder; it renumbers the slots and
 * then tells listeners. Saved games and registered slot states both restore slots by position.
 */
#include "VelmoraGame/PlayerItems/TeaWardrobe.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/ItemSystem/Inventory.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "VelmoraGame/PlayerItems/TeaItem.h"
#include <fmt/format.h>

#include <algorithm>

namespace Velmora::Game {

TeaWardrobe::Slot::Slot(TeaWardrobe& wardrobe, int index, const TeaItem* tea, int capacity, int amount)
    : wardrobe_(wardrobe), index_(index), tea_(tea), capacity_(capacity), amount_(amount) {}

// The stored tea may be null, and the empty tea then stands in for it, so display code always gets
// a reference. With neither set it throws.
const TeaItem& TeaWardrobe::Slot::Tea() const {
    const TeaItem* tea = tea_ ? tea_ : wardrobe_.setup_.nullTea;
    if (!tea)
        throw InvalidOperationError("The tea wardrobe has no empty tea to show an empty gourd with");
    return *tea;
}

bool TeaWardrobe::Slot::CanUseOn(PlayerController& player) const {
    return amount_ > 0 && tea_ && tea_->CanUseOn(player);
}

// Callers must check CanUseOn first: the count drops without a test for zero.
void TeaWardrobe::Slot::UseOn(PlayerController& player) {
    --amount_;
    if (tea_)
        tea_->UseOn(player);
    amountChanged_.Invoke();
    // This must stay last. OnSlotEmptied may erase this slot from the wardrobe, which destroys it,
    // so no member may be touched afterwards.
    if (amount_ == 0)
        wardrobe_.OnSlotEmptied(*this);
}

std::string TeaWardrobe::Slot::Name() const {
    return Tea().Name();
}

std::vector<std::string> TeaWardrobe::Slot::Description() const {
    return Tea().Description();
}

std::string TeaWardrobe::Slot::LocalizationId() const {
    return Tea().LocalizationId();
}

Sprite* TeaWardrobe::Slot::Icon() const {
    return IsSmall() ? Tea().iconSmall : Tea().iconBig;
}

bool TeaWardrobe::Slot::IsSelectable() const {
    return Tea().IsSelectable();
}

Common::DataValue TeaWardrobe::Slot::GetData(std::string_view id) const {
    if (id == "slot-amount")
        return Tea().IsValidType() ? fmt::format("{}/{}", amount_, capacity_) : fmt::format("0/{}", capacity_);
    return Tea().GetData(id);
}

TeaWardrobe::TeaWardrobe(const Setup& setup, Common::Inventory& herbsInventory, bool removeOnEmptyEnabled)
    : setup_(setup), herbsInventory_(herbsInventory), removeOnEmptyEnabled_(removeOnEmptyEnabled) {
    InitializeStartingSlots();
}

TeaWardrobe::~TeaWardrobe() = default;

// Also run by Reset, so it expects an empty slot list. With two starting slots and one debug
// entry, slot 0 takes the entry's tea and doses, and slot 1 gets the empty tea and 0. All share
// one capacity, so no sorting is needed.
void TeaWardrobe::InitializeStartingSlots() {
    for (int i = 0; i < setup_.startingSlots; ++i) {
        const TeaItem* tea = setup_.nullTea;
        int amount = 0;
        if (i < static_cast<int>(setup_.debugSlots.size())) {
            const DebugSlot& debug = setup_.debugSlots[static_cast<std::size_t>(i)];
            tea = debug.type ? debug.type : setup_.nullTea;
            amount = debug.amount;
        }
        slots_.push_back(std::make_unique<Slot>(*this, i, tea, setup_.slotCapacities, amount));
    }
    // Entries whose tea is unset or has no herb are skipped.
    for (const DebugSlot& herb : setup_.debugHerbs)
        if (herb.type && herb.type->herbItem)
            herbsInventory_.Add(*herb.type->herbItem, herb.amount);
    UpdateUnlockedSlotsVar();
}

void TeaWardrobe::UpdateUnlockedSlotsVar() const {
    if (setup_.unlockedSlotsVar)
        setup_.unlockedSlotsVar->SetValue(UnlockedSlotsAmount());
}

// The pointers stay owned by the wardrobe and are good only until their slot is removed or the
// wardrobe is reset.
std::vector<ITeaSlot*> TeaWardrobe::Slots() const {
    std::vector<ITeaSlot*> slots;
    for (const auto& slot : slots_)
        slots.push_back(slot.get());
    return slots;
}

ITeaSlot* TeaWardrobe::ActiveSlot() const {
    if (activeSlotIndex_ < 0 || activeSlotIndex_ >= UnlockedSlotsAmount())
        return nullptr;
    return slots_[static_cast<std::size_t>(activeSlotIndex_)].get();
}

// Checked access for the methods that take an index from outside; unlike SetSlot it throws instead
// of wrapping.
TeaWardrobe::Slot& TeaWardrobe::At(int index) const {
    if (index < 0 || index >= UnlockedSlotsAmount())
        throw OutOfRangeError("There is no gourd slot {}", index);
    return *slots_[static_cast<std::size_t>(index)];
}

std::vector<const TeaItem*> TeaWardrobe::UnlockedHerbs() const {
    std::vector<const TeaItem*> teas;
    for (const Common::InventoryItemBase* item : herbsInventory_.AllItems())
        if (const auto* herb = dynamic_cast<const TeaHerbItem*>(item); herb && herb->teaType)
            teas.push_back(herb->teaType);
    std::ranges::stable_sort(teas, {}, &TeaItem::orderIndex);
    return teas;
}

// A tea that has no herb at all also gives -1, so callers can tell it from a herb that has run
// out.
int TeaWardrobe::GetHerbCount(const TeaItem& tea) const {
    return tea.herbItem ? herbsInventory_.GetItemCount(*tea.herbItem) : -1;
}

void TeaWardrobe::SetSlot(int index) {
    const int count = UnlockedSlotsAmount();
    if (count == 0)
        return;
    // The remainder of a negative number is negative in C++, hence the added count: with 3 slots,
    // -1 gives -1, then 2, and 3 gives 0.
    activeSlotIndex_ = ((index % count) + count) % count;
    // Raised even when the index stays the same, because after a reorder it may stand for another
    // slot.
    ActiveSlotChanged.Invoke(*ActiveSlot());
}

ITeaSlot& TeaWardrobe::CreateSlot(int capacity) {
    // The count is read before the slot is added, so it is the new slot's own position.
    slots_.push_back(std::make_unique<Slot>(*this, UnlockedSlotsAmount(), setup_.nullTea, capacity, 0));
    UpdateUnlockedSlotsVar();
    return *slots_.back();
}

// The reference survives the sort, which moves the owning pointers and not the slots themselves.
ITeaSlot& TeaWardrobe::UnlockSlot(int capacity) {
    ITeaSlot& slot = CreateSlot(capacity);
    RefreshSlotOrder();
    return slot;
}

void TeaWardrobe::RemoveSlot(int index) {
    // Called only for its range check, since erasing past the end would be undefined behaviour.
    At(index);
    slots_.erase(slots_.begin() + index);
    // The slot before the removed one becomes active: removing 2 selects 1, and removing 0 selects
    // the new first slot. It is set before the refresh, which carries the active slot along by
    // identity.
    activeSlotIndex_ = std::max(index - 1, 0);
    RefreshSlotOrder();
}

void TeaWardrobe::ClearEmptySlots() {
    // Going down, each erase shifts only slots that were already looked at.
    for (int i = UnlockedSlotsAmount() - 1; i >= 0; --i)
        if (At(i).amount_ == 0)
            RemoveSlot(i);
}

void TeaWardrobe::RefreshSlotOrder() {
    if (slots_.empty())
        return;
    // Remembered by address because the sort changes positions: capacities 1 and 3 with slot 0
    // active become 3 and 1 with slot 1 active. An index out of range gives null here and ends up
    // selecting slot 0.
    const Slot* active = static_cast<Slot*>(ActiveSlot());
    std::ranges::stable_sort(slots_, std::greater{}, [](const auto& slot) { return slot->capacity_; });
    int activeIndex = 0;
    for (int i = 0; i < UnlockedSlotsAmount(); ++i) {
        Slot& slot = *slots_[static_cast<std::size_t>(i)];
        slot.index_ = i;
        if (&slot == active)
            activeIndex = i;
    }
    // Waits until every slot is renumbered, so that listeners to either event see the finished
    // order.
    SetSlot(activeIndex);
    SlotsChanged.Invoke();
}

// The last gourd is never taken away; it becomes an empty one like any gourd outside removal mode.
// Without an empty tea set, the slot keeps its tea at 0 doses.
void TeaWardrobe::OnSlotEmptied(Slot& slot) {
    if (removeOnEmptyEnabled_ && UnlockedSlotsAmount() > 1)
        RemoveSlot(slot.index_);
    else if (setup_.nullTea)
        ChangeSlotType(slot.index_, *setup_.nullTea);
}

// Doses left in the slot are dropped and their herbs are not given back.
void TeaWardrobe::ChangeSlotType(int index, const TeaItem& tea) {
    Slot& slot = At(index);
    slot.tea_ = &tea;
    slot.amount_ = 0;
    slot.typeChanged_.Invoke();
}

void TeaWardrobe::FillSlotWithCurrentType(int index) {
    Slot& slot = At(index);
    const TeaItem& tea = slot.Tea();
    if (!tea.herbItem)
        throw InvalidOperationError("{} has no herb to fill a gourd with", tea.LogName());
    // Limited by both free room and herbs: a slot at 1 of 3 with 5 herbs held takes 2, and with 1
    // herb held takes 1.
    const int filled = std::min(slot.capacity_ - slot.amount_, herbsInventory_.GetItemCount(*tea.herbItem));
    herbsInventory_.Spend(*tea.herbItem, filled);
    slot.amount_ += filled;
    slot.amountChanged_.Invoke();
}

// Leaves the tea and the herbs alone and caps at the capacity: adding 5 to a slot at 2 of 3 adds
// 1.
void TeaWardrobe::FillSlotWithoutSpending(int index, int amount) {
    Slot& slot = At(index);
    slot.amount_ += std::min(slot.capacity_ - slot.amount_, amount);
    slot.amountChanged_.Invoke();
}

std::vector<TeaWardrobe::SlotState> TeaWardrobe::GetSlotStates() const {
    std::vector<SlotState> states;
    for (const auto& slot : slots_)
        states.emplace_back(slot->tea_, slot->amount_);
    return states;
}

// Capacity is not part of a state, and the amount is written as given. Both events fire for each
// slot written, changed or not.
void TeaWardrobe::OverrideSlotsState(const std::vector<SlotState>& states) {
    const std::size_t count = std::min(states.size(), slots_.size());
    for (std::size_t i = 0; i < count; ++i) {
        Slot& slot = *slots_[i];
        slot.tea_ = states[i].first;
        slot.amount_ = states[i].second;
        slot.typeChanged_.Invoke();
        slot.amountChanged_.Invoke();
    }
}

// The saved states are kept, so they can be restored more than once.
void TeaWardrobe::RestoreSlotStates() {
    if (savedSlotStates_)
        OverrideSlotsState(*savedSlotStates_);
}

// Destroys every slot, so pointers and references to them must be fetched again. Neither wardrobe
// event is raised.
void TeaWardrobe::Reset() {
    slots_.clear();
    InitializeStartingSlots();
    activeSlotIndex_ = 0;
}

// Teas are written by id, which LoadSaveData turns back into pointers.
TeaWardrobe::SaveData TeaWardrobe::GetSaveData() const {
    SaveData data{.activeSlotIndex = activeSlotIndex_};
    for (const auto& slot : slots_)
        data.slots.push_back({slot->tea_ ? slot->tea_->Id() : std::string(), slot->capacity_, slot->amount_});
    return data;
}

void TeaWardrobe::LoadSaveData(const SaveData& saveData, const TeaItemRefs& itemRefs) {
    // Set before the refresh below, which reads it against the saved order and then follows that
    // slot through the sort.
    activeSlotIndex_ = saveData.activeSlotIndex;
    // The small capacity is only a placeholder; the loop below overwrites it from the record.
    while (slots_.size() < saveData.slots.size())
        CreateSlot(Slot::CapacitySmall);
    for (std::size_t i = 0; i < saveData.slots.size(); ++i) {
        const SlotSaveData& record = saveData.slots[i];
        Slot& slot = *slots_[i];
        slot.tea_ = itemRefs[record.teaType];
        slot.capacity_ = record.Capacity;
        slot.amount_ = record.Amount;
    }
    RefreshSlotOrder();
}

} // namespace Velmora::Game

namespace Velmora {

using Game::TeaWardrobe;

VELMORA_TYPE(TeaWardrobe::SlotSaveData) {
    type.Field("teaType", &TeaWardrobe::SlotSaveData::teaType);
    type.Field("Capacity", &TeaWardrobe::SlotSaveData::Capacity);
    type.Field("Amount", &TeaWardrobe::SlotSaveData::Amount);
}

VELMORA_TYPE(TeaWardrobe::SaveData) {
    type.Field("activeSlotIndex", &TeaWardrobe::SaveData::activeSlotIndex);
    type.Field("slots", &TeaWardrobe::SaveData::slots);
}

VELMORA_TYPE(TeaWardrobe::DebugSlot) {
    type.Field("type", &TeaWardrobe::DebugSlot::type);
    type.Field("amount", &TeaWardrobe::DebugSlot::amount);
}

VELMORA_TYPE(TeaWardrobe::Setup) {
    type.Field("startingSlots", &TeaWardrobe::Setup::startingSlots);
    type.Field("slotCapacities", &TeaWardrobe::Setup::slotCapacities);
    type.Field("nullTea", &TeaWardrobe::Setup::nullTea);
    type.Field("debugSetupEnabled", &TeaWardrobe::Setup::debugSetupEnabled);
    type.Field("debugSlots", &TeaWardrobe::Setup::debugSlots);
    type.Field("debugHerbs", &TeaWardrobe::Setup::debugHerbs);
    type.Field("unlockedSlotsVar", &TeaWardrobe::Setup::unlockedSlotsVar);
    type.Field("emptySlotDisplayName", &TeaWardrobe::Setup::emptySlotDisplayName);
    type.Field("emptySlotDescription", &TeaWardrobe::Setup::emptySlotDescription);
}

} // namespace Velmora
