#pragma once

#include "Basics/TrackedVariable.h"
#include "Common/ItemSystem/IWardrobe.h"
#include "Engine/Core/Object.h"

#include <vector>

namespace Velmora::Common {
class FlagVariable;
class IntegerVariable;
class Inventory;
class InventoryItemRefs;
struct InventoryEventArgs;
} // namespace Velmora::Common

namespace Velmora::Game {

class PlayerActionNodeVariable;
class SpecialAttackItem;

/// The special attacks the player has equipped (at most `setup.slots`) and the selected one, whose action the
/// player's special input reaches through `selectedSpecialVar`. The selection wraps around both ends of the list.
class SpecialsWardrobe : public Object, public Common::IWardrobe {
public:
    struct Setup {
        std::int32_t slots = 2;
        /// Picked-up specials go straight into a free slot.
        bool autoEquip = false;
        Common::IntegerVariable* unlockedSpecialsCountVar = nullptr;
        Common::FlagVariable* hasSpecialsVariable = nullptr;
        PlayerActionNodeVariable* selectedSpecialVar = nullptr;
    };

    struct SaveData {
        static constexpr std::string_view RecordKey = "Harrowdeck.VelmoraGame.PlayerItems.SpecialsWardrobe+SaveData";

        std::int32_t selectedIndex = 0;
        /// The ids of the equipped specials, in slot order.
        std::vector<std::string> equippedSpecials;
    };

    Event<const SpecialAttackItem*> SelectionChanged;
    Event<> EquippedSpecialsChanged;

    SpecialsWardrobe(const Setup& setup, Common::Inventory& inventory);
    ~SpecialsWardrobe() override;

    const SpecialAttackItem* SelectedSpecial() const { return selection_.Value(); }
    const std::vector<const SpecialAttackItem*>& EquipedSpecials() const { return equipedSpecials_; }
    int SelectedIndex() const { return selectedIndex_; }
    bool IsFull() const { return static_cast<int>(equipedSpecials_.size()) == setup_.slots; }
    bool IsEquipped(const SpecialAttackItem& special) const;
    /// Not full and not equipped; ownership is not asked.
    bool CanEquip(const SpecialAttackItem& special) const;

    void EquipSpecial(const SpecialAttackItem& special);
    void UnequipSpecial(const SpecialAttackItem& special);
    void SelectNext();
    void SelectPrevious();
    /// Logs an error and changes nothing for a special that is not equipped.
    void SelectSpecial(const SpecialAttackItem& special);
    void Reset();

    SaveData GetSaveData() const;
    /// Equips the saved specials (at most `setup.slots`) without events and selects the saved one, or the last when
    /// the list came back shorter. Counters and flags are the blackboard's to restore. Throws MissingKeyError for an
    /// id the table lacks.
    void LoadSaveData(const SaveData& saveData, const Common::InventoryItemRefs& itemRefs);

    // What list screens see.
    Event<>& AnyChanges() override { return EquippedSpecialsChanged; }
    bool IsEquipped(const Common::IDisplayableItem& item) const override;
    bool CanEquip(const Common::IDisplayableItem& item) const override;
    void Equip(const Common::IDisplayableItem& item) override;
    void Unequip(const Common::IDisplayableItem& item) override;

private:
    void OnItemPickedUp(const Common::InventoryEventArgs& pickup);
    void ClampSelection();
    void RefreshSelection();
    void OnSelectionChanged(const SpecialAttackItem* previous, const SpecialAttackItem* selected);
    /// The special an item of a list stands for; a warning and null for anything else.
    const SpecialAttackItem* Resolve(const Common::IDisplayableItem& item) const;

    Setup setup_;
    Common::Inventory& inventory_;
    std::vector<const SpecialAttackItem*> equipedSpecials_;
    Basics::TrackedVariable<const SpecialAttackItem*> selection_;
    int selectedIndex_ = 0;
};

} // namespace Velmora::Game
