#pragma once

#include "Engine/Core/Component.h"
#include "Engine/UI/Selection.h"

#include <vector>

// The tea page of the loadout menus: a row of gourd slots and a list of the teas whose herb has been found. The
// player picks a slot, then a tea, and the slot is filled with it, one herb a sip. The selection is the page's own;
// the gourd active in play does not change.

namespace Velmora {
class Button;
class InputAction;
class Text;
class UiImage;
struct ActionContext;
} // namespace Velmora

namespace Velmora::Common {
class SelectionEffect;
}

namespace Velmora::Game {

class ITeaSlot;
class TeaHerbUIElement;
class TeaItem;
class TeaSlotUIElement;
class TeaWardrobe;

class TeaPanel : public MonoBehaviour {
public:
    Event<> SelectedSlotChanged;
    Event<> HoveredHerbTypeChanged;

    TeaHerbUIElement* herbElTemplate = nullptr;
    SceneObject* emptyHerbTemplate = nullptr;
    Ref<SceneObject> herbsPanel;
    TeaSlotUIElement* slotElTemplate = nullptr;
    SceneObject* emptySlotElTemplate = nullptr;
    Ref<SceneObject> slotsPanel;
    Ref<Text> selectionLabel;
    Ref<Text> selectionDescription;
    Event<> selectionChangedEvent;
    /// A 2D value: a sideways push moves between the slots while the player is on the herb list.
    InputAction* teaChangeInput = nullptr;
    /// The row and the list are padded with placeholders up to these counts.
    int minSlotsInUI = 3;
    int minHerbsInUI = 4;

    /// Null when there are no slots.
    TeaSlotUIElement* SelectedSlot() const;
    int SelectedSlotIndex() const { return selectedSlotIndex_; }
    const TeaItem* HoveredTeaType() const { return hoveredTeaType_; }
    const std::vector<Ref<TeaSlotUIElement>>& SlotEls() const { return slotEls_; }
    const std::vector<Ref<TeaHerbUIElement>>& HerbEls() const { return herbEls_; }
    /// Null outside a play session.
    TeaWardrobe* Wardrobe() const { return teaInventory_.Get(); }

    /// Runs the selection change even when the index stays; ignores an index past the last slot.
    void SetSlot(int index);
    /// Wraps around the row.
    void OffsetSlot(int delta);
    void SetHoveredTea(const TeaItem* tea);
    void OnTeaSlotClicked(TeaSlotUIElement& element);
    void RefreshLabel();

private:
    VELMORA_DESCRIBED;

    void Start() override;
    void OnDestroy() override;

    void BuildSlots();
    void BuildHerbs();
    void LinkSlotRow();
    /// Moves the label's watch to the selected slot and tells the slots and the herb list.
    void OnSlotChanged();
    void LinkFirstHerb();
    void OnTeaChangeInput(const ActionContext& context);
    ITeaSlot* SlotAt(int index) const;

    const TeaItem* hoveredTeaType_ = nullptr;
    int selectedSlotIndex_ = 0;
    std::vector<Ref<TeaSlotUIElement>> slotEls_;
    std::vector<Ref<TeaHerbUIElement>> herbEls_;
    Ref<TeaWardrobe> teaInventory_;
    /// The slot whose tea changes the label; a gourd may be taken away while the page is open.
    Ref<ITeaSlot> watchedSlot_;
};

/// One tea of the herb list: its herb's icon, its name and the herbs held.
class TeaHerbUIElement : public MonoBehaviour, public SelectHandler {
public:
    Event<> onSuccess;
    Event<> onFailure;
    Ref<Button> button;
    Ref<UiImage> icon;
    Ref<Text> nameText;
    Ref<Text> amountText;
    /// {0} the tea's name, {1} its short description.
    std::string nameFormat = "{0} - {1}";

    void Initialize(TeaPanel& owner, const TeaItem& tea);
    void Refresh();
    /// The herbs held of its tea; -1 when never collected.
    int HerbCount() const;
    void OnClick();
    void FillSlot(ITeaSlot& slot);
    void OnOverrideResult(bool accepted);
    const TeaItem* TeaType() const { return teaType_; }

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void OnDestroy() override;
    void OnSelect() override;

    Ref<TeaPanel> owner_;
    Ref<TeaWardrobe> teaInventory_;
    const TeaItem* teaType_ = nullptr;
    bool useShortDescription_ = false;
};

/// One gourd of the slot row: its tea's icon and "sips/capacity".
class TeaSlotUIElement : public MonoBehaviour, public SelectHandler {
public:
    Ref<UiImage> icon;
    Ref<Text> amountText;
    Ref<Button> button;
    /// Shown only while the slot holds sips.
    std::vector<Ref<SceneObject>> disableWhileEmpty;
    std::vector<Ref<Common::SelectionEffect>> slotSelectedEffects;
    Event<> onRefresh;

    void Initialize(TeaPanel& owner, ITeaSlot& slot);
    void RefreshType();
    void RefreshAmount();
    void RebuildLayout();
    /// Null once its gourd is gone.
    ITeaSlot* Slot() const;

private:
    VELMORA_DESCRIBED;

    void OnDestroy() override;
    void OnSelect() override;
    void OnAmountChanged();
    void OnClick();
    void OnSelectedSlotChanged();

    Ref<ITeaSlot> slot_;
    Ref<TeaPanel> owner_;
};

} // namespace Velmora::Game
