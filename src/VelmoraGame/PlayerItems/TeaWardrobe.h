#pragma once

#include "Engine/Core/Object.h"
#include "VelmoraGame/PlayerItems/ITeaSlot.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Velmora::Common {
class IntegerVariable;
class Inventory;
} // namespace Velmora::Common

namespace Velmora::Game {

/// The player's gourds: slots that each hold a tea and some doses of it, ordered by capacity (largest first), one
/// of them active. Herbs from "materials" fill them; in roguelike runs a gourd drunk empty is taken away.
class TeaWardrobe : public Object {
public:
    struct DebugSlot {
        const TeaItem* type = nullptr;
        std::int32_t amount = 3;
    };
    struct Setup {
        std::int32_t startingSlots = 2;
        /// Capacity of each starting slot.
        std::int32_t slotCapacities = 3;
        /// What empty slots hold.
        const TeaItem* nullTea = nullptr;
        bool debugSetupEnabled = false;
        /// Teas of the starting slots, by position; applied whenever not empty.
        std::vector<DebugSlot> debugSlots;
        /// Herbs given at the start; applied whenever not empty.
        std::vector<DebugSlot> debugHerbs;
        /// Follows the number of slots.
        Common::IntegerVariable* unlockedSlotsVar = nullptr;
        std::string emptySlotDisplayName;
        std::string emptySlotDescription;
    };

    class Slot;
    using SlotState = std::pair<const TeaItem*, int>;

    struct SlotSaveData {
        /// The tea's id.
        std::string teaType;
        std::int32_t Capacity = 0;
        std::int32_t Amount = 0;
    };
    struct SaveData {
        static constexpr std::string_view RecordKey = "Harrowdeck.VelmoraGame.PlayerItems.TeaWardrobe+SaveData";

        std::int32_t activeSlotIndex = 0;
        std::vector<SlotSaveData> slots;
    };

    Event<ITeaSlot&> ActiveSlotChanged;
    /// After every reordering.
    Event<> SlotsChanged;

    TeaWardrobe(const Setup& setup, Common::Inventory& herbsInventory, bool removeOnEmptyEnabled);
    ~TeaWardrobe() override;

    std::vector<ITeaSlot*> Slots() const;
    /// Null without slots.
    ITeaSlot* ActiveSlot() const;
    int ActiveSlotIndex() const { return activeSlotIndex_; }
    int UnlockedSlotsAmount() const { return static_cast<int>(slots_.size()); }
    bool RemoveOnEmptyEnabled() const { return removeOnEmptyEnabled_; }
    /// The teas whose herb is known or held, by the teas' order (ties in inventory order).
    std::vector<const TeaItem*> UnlockedHerbs() const;
    /// The herbs held of the tea, -1 when never collected.
    int GetHerbCount(const TeaItem& tea) const;

    /// The active slot becomes `index`, wrapped around the slot count; nothing without slots.
    void SetSlot(int index);
    void SetToNextSlot() { SetSlot(activeSlotIndex_ + 1); }
    void SetToPreviousSlot() { SetSlot(activeSlotIndex_ - 1); }

    /// An empty slot at the end, without reordering or event.
    ITeaSlot& CreateSlot(int capacity);
    /// An empty slot, then the slots reordered.
    ITeaSlot& UnlockSlot(int capacity);
    void RemoveSlot(int index);
    /// Removes every slot without doses, from the last.
    void ClearEmptySlots();
    /// Largest first, equal ones in their order; renumbers them and keeps the same slot active.
    void RefreshSlotOrder();

    /// The slot holds `tea` with no doses.
    void ChangeSlotType(int index, const TeaItem& tea);
    /// Fills up from the herbs held of the slot's tea, spending them.
    void FillSlotWithCurrentType(int index);
    void FillSlotWithoutSpending(int index, int amount);

    std::vector<SlotState> GetSlotStates() const;
    /// Pair i goes to slot i; pairs beyond the slots are left unapplied.
    void OverrideSlotsState(const std::vector<SlotState>& states);
    void RegisterSlotStates() { savedSlotStates_ = GetSlotStates(); }
    /// Nothing before a RegisterSlotStates.
    void RestoreSlotStates();
    void Reset();

    SaveData GetSaveData() const;
    /// Fills the first slots from the record, adding slots until there are as many, then reorders them; slots
    /// beyond the record keep what they hold. Throws MissingKeyError for a tea id the table lacks.
    void LoadSaveData(const SaveData& saveData, const class TeaItemRefs& itemRefs);

private:
    friend class Slot;

    void InitializeStartingSlots();
    void UpdateUnlockedSlotsVar() const;
    void OnSlotEmptied(Slot& slot);
    Slot& At(int index) const;

    Setup setup_;
    Common::Inventory& herbsInventory_;
    bool removeOnEmptyEnabled_ = false;
    int activeSlotIndex_ = 0;
    std::vector<std::unique_ptr<Slot>> slots_;
    std::optional<std::vector<SlotState>> savedSlotStates_;
};

class TeaWardrobe::Slot final : public ITeaSlot, public Common::IAmountDisplay {
public:
    static constexpr int CapacitySmall = 1;

    Slot(TeaWardrobe& wardrobe, int index, const TeaItem* tea, int capacity, int amount);

    Event<>& TypeChanged() override { return typeChanged_; }
    Event<>& AmountChanged() override { return amountChanged_; }
    int Index() const override { return index_; }
    const TeaItem* TeaType() const override { return tea_; }
    int Capacity() const override { return capacity_; }
    int Amount() const override { return amount_; }
    bool IsFull() const override { return amount_ >= capacity_; }
    bool IsSmall() const override { return capacity_ <= CapacitySmall; }
    bool CanUseOn(PlayerController& player) const override;
    /// Drinks one dose; a slot drunk empty is handed back to the wardrobe.
    void UseOn(PlayerController& player) override;

    std::string Name() const override;
    std::vector<std::string> Description() const override;
    std::string LocalizationId() const override;
    Sprite* Icon() const override;
    bool IsSelectable() const override;
    /// "slot-amount" gives "2/3" ("0/3" for the empty tea); the rest comes from the tea.
    Common::DataValue GetData(std::string_view id) const override;

private:
    friend class TeaWardrobe;

    const TeaItem& Tea() const;

    TeaWardrobe& wardrobe_;
    Event<> amountChanged_;
    Event<> typeChanged_;
    int index_ = 0;
    const TeaItem* tea_ = nullptr;
    int capacity_ = 0;
    int amount_ = 0;
};

} // namespace Velmora::Game
