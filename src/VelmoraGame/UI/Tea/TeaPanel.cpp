/*
 * Fills the row of slots and the list of teas once, in Start, and then keeps one selected index
 * that the rest of the page follows. Clicks and sideways pushes both end in OnSlotChanged, which
 * moves the label's subscription, raises the selection events and relinks the first herb. Hovering
 * a tea takes a separate path through SetHoveredTea and touches only the hovered tea and the label
 * texts. Both element vectors have to be filled before any navigation is linked, since the links
 * point from one to the other.
 */
#include "VelmoraGame/UI/Tea/TeaPanel.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Input/InputAction.h"
#include "Engine/Text/Text.h"
#include "Engine/UI/Selectable.h"
#include "VelmoraGame/PlayerItems/TeaWardrobe.h"
#include "VelmoraGame/UI/Loadout/MenuSession.h"
#include "VelmoraGame/UI/Tea/TeaTexts.h"

#include <cmath>

namespace Velmora::Game {

namespace {

void DestroyChildren(const Ref<SceneObject>& parent) {
    if (!parent)
        return;
    for (const Ref<SceneObject>& child : parent->Children())
        child->Destroy();
}

// An empty reference stands for a missing element, so the result can go straight into a navigation
// link.
Ref<Selectable> ButtonOf(const Ref<TeaSlotUIElement>& element) {
    return element ? Ref<Selectable>(element->button) : Ref<Selectable>();
}

Ref<Selectable> ButtonOf(const Ref<TeaHerbUIElement>& element) {
    return element ? Ref<Selectable>(element->button) : Ref<Selectable>();
}

} // namespace

// The index starts at 0 even when the row is empty, so the range check is what yields null then.
TeaSlotUIElement* TeaPanel::SelectedSlot() const {
    if (selectedSlotIndex_ < 0 || selectedSlotIndex_ >= static_cast<int>(slotEls_.size()))
        return nullptr;
    return slotEls_[selectedSlotIndex_].Get();
}

// Unlike SelectedSlot, this reaches the gourd itself, so it is also null when the element is gone
// or its gourd has been taken away.
ITeaSlot* TeaPanel::SlotAt(int index) const {
    if (index < 0 || index >= static_cast<int>(slotEls_.size()) || !slotEls_[index])
        return nullptr;
    return slotEls_[index]->Slot();
}

void TeaPanel::Start() {
    if (teaChangeInput)
        teaChangeInput->performed.Subscribe(this, &TeaPanel::OnTeaChangeInput);
    if (VelmoraGameStateManager* session = MenuSession())
        teaInventory_ = session->Teas();
    // The panels are emptied even without a wardrobe, so no child from the scene is left standing
    // as if it were a real slot or tea.
    DestroyChildren(herbsPanel);
    DestroyChildren(slotsPanel);
    if (!teaInventory_)
        return;
    BuildSlots();
    BuildHerbs();
    LinkSlotRow();
    // Runs the change for the initial index 0, which subscribes the label and gives listeners
    // their first event without a click.
    OnSlotChanged();
}

void TeaPanel::OnDestroy() {
    // The input and the gourds outlive the page.
    if (teaChangeInput)
        teaChangeInput->performed.Unsubscribe(this, &TeaPanel::OnTeaChangeInput);
    if (watchedSlot_)
        watchedSlot_->TypeChanged().Unsubscribe(this, &TeaPanel::RefreshLabel);
    watchedSlot_ = {};
}

void TeaPanel::BuildSlots() {
    // Elements are stored in the order of Slots(). OnTeaSlotClicked passes a slot's Index() to
    // SetSlot as a position in this vector, so the two must agree.
    for (ITeaSlot* slot : teaInventory_->Slots()) {
        const Ref<TeaSlotUIElement> element = Instantiate(slotElTemplate, {.parent = slotsPanel});
        element->Initialize(*this, *slot);
        slotEls_.push_back(element);
    }
    // With two gourds and a minimum of 3 one placeholder is added; with five none is. Placeholders
    // stay out of slotEls_, so selection and wrapping never land on them.
    for (int placed = static_cast<int>(slotEls_.size()); placed < minSlotsInUI; ++placed)
        Instantiate(emptySlotElTemplate, {.parent = slotsPanel});
}

void TeaPanel::BuildHerbs() {
    for (const TeaItem* tea : teaInventory_->UnlockedHerbs()) {
        const Ref<TeaHerbUIElement> element = Instantiate(herbElTemplate, {.parent = herbsPanel});
        element->Initialize(*this, *tea);
        herbEls_.push_back(element);
    }
    for (int placed = static_cast<int>(herbEls_.size()); placed < minHerbsInUI; ++placed)
        Instantiate(emptyHerbTemplate, {.parent = herbsPanel});
}

void TeaPanel::LinkSlotRow() {
    // The ends of the row wrap around to each other; the slots between keep their authored links.
    if (slotEls_.size() < 2)
        return;
    const Ref<Selectable> firstHerb = herbEls_.empty() ? Ref<Selectable>() : ButtonOf(herbEls_.front());
    // With three slots the first gets left = third and right = second, and the last gets left =
    // second and right = first. With two slots both directions lead to the other one.
    const auto link = [&](const Ref<TeaSlotUIElement>& element, const Ref<TeaSlotUIElement>& left,
                          const Ref<TeaSlotUIElement>& right) {
        const Ref<Selectable> button = ButtonOf(element);
        if (!button)
            return;
        // The whole navigation is replaced, so a direction not set here loses its authored link.
        Navigation navigation{.mode = Navigation::Mode::Explicit};
        navigation.selectOnLeft = ButtonOf(left);
        navigation.selectOnRight = ButtonOf(right);
        if (firstHerb)
            navigation.selectOnDown = firstHerb;
        button->navigation = navigation;
    };
    const std::size_t last = slotEls_.size() - 1;
    link(slotEls_.front(), slotEls_.back(), slotEls_[1]);
    link(slotEls_.back(), slotEls_[last - 1], slotEls_.front());
}

void TeaPanel::OnSlotChanged() {
    // The old watch goes first, even when SetSlot repeats the same index; otherwise a slot left
    // behind would keep refreshing the label.
    if (watchedSlot_)
        watchedSlot_->TypeChanged().Unsubscribe(this, &TeaPanel::RefreshLabel);
    watchedSlot_ = SlotAt(selectedSlotIndex_);
    if (watchedSlot_)
        watchedSlot_->TypeChanged().Subscribe(this, &TeaPanel::RefreshLabel);
    // Raised after the index and the watch have moved, so a listener that asks for SelectedSlot
    // gets the new one.
    SelectedSlotChanged.Invoke();
    selectionChangedEvent.Invoke();
    LinkFirstHerb();
}

// Makes "up" from the first herb return to the selected slot, which is why it runs again after
// each selection change. With fewer than two slots that target cannot change, and the authored
// links stay.
void TeaPanel::LinkFirstHerb() {
    if (herbEls_.empty() || slotEls_.size() < 2)
        return;
    const Ref<Selectable> button = ButtonOf(herbEls_.front());
    if (!button)
        return;
    Navigation navigation{.mode = Navigation::Mode::Explicit};
    if (TeaSlotUIElement* selected = SelectedSlot())
        navigation.selectOnUp = selected->button;
    if (herbEls_.size() > 1)
        navigation.selectOnDown = ButtonOf(herbEls_[1]);
    button->navigation = navigation;
}

void TeaPanel::SetSlot(int index) {
    if (index < 0 || index >= static_cast<int>(slotEls_.size()))
        return;
    selectedSlotIndex_ = index;
    OnSlotChanged();
}

void TeaPanel::OffsetSlot(int delta) {
    const int count = static_cast<int>(slotEls_.size());
    if (count == 0)
        return;
    // The remainder of a negative number is negative in C++, hence the second step: with 3 slots,
    // going -1 from index 0 gives -1, then 2. Going +1 from index 2 gives 0.
    const int next = ((selectedSlotIndex_ + delta) % count + count) % count;
    // A single slot or a full lap lands on the same index and raises no events, whereas SetSlot
    // would raise them.
    if (next == selectedSlotIndex_)
        return;
    selectedSlotIndex_ = next;
    OnSlotChanged();
}

void TeaPanel::OnTeaChangeInput(const ActionContext& context) {
    if (!IsActiveAndEnabled())
        return;
    // Only from the herb list: on the slot row the ordinary navigation moves between the slots.
    const Ref<SceneObject> selected = UI::Selected();
    if (!selected || selected->GetComponent<TeaSlotUIElement>())
        return;
    const Vec2 value = context.ReadVector();
    // A push must be more sideways than vertical: (-0.8, 0.2) moves left, while (0.5, 0.5) and (0,
    // 0) do nothing. So x is not zero when its sign is read below.
    if (std::abs(value.x) <= std::abs(value.y))
        return;
    OffsetSlot(value.x < 0 ? -1 : 1);
}

// Null is a valid argument and blanks both label texts.
void TeaPanel::SetHoveredTea(const TeaItem* tea) {
    hoveredTeaType_ = tea;
    HoveredHerbTypeChanged.Invoke();
    RefreshLabel();
}

void TeaPanel::OnTeaSlotClicked(TeaSlotUIElement& element) {
    // Clicking the selected slot again, or one whose gourd is gone, skips the change, but focus
    // still moves to the herb list below.
    if (ITeaSlot* slot = element.Slot(); slot && &element != SelectedSlot())
        SetSlot(slot->Index());
    if (!herbEls_.empty() && herbEls_.front())
        UI::Select(herbEls_.front()->GetObject());
}

// The texts describe the hovered tea, not the one in the selected slot, although a type change in
// that slot also runs this.
void TeaPanel::RefreshLabel() {
    if (selectionLabel)
        selectionLabel->SetText(hoveredTeaType_ ? TeaTexts::DisplayName(*hoveredTeaType_) : std::string());
    if (selectionDescription)
        selectionDescription->SetText(hoveredTeaType_ ? TeaTexts::Description(*hoveredTeaType_) : std::string());
}

} // namespace Velmora::Game

namespace Velmora {

using Game::TeaPanel;

VELMORA_TYPE(TeaPanel, MonoBehaviour) {
    type.Field("SelectedSlotChanged", &TeaPanel::SelectedSlotChanged);
    type.Field("HoveredHerbTypeChanged", &TeaPanel::HoveredHerbTypeChanged);
    type.Field("herbElTemplate", &TeaPanel::herbElTemplate);
    type.Field("emptyHerbTemplate", &TeaPanel::emptyHerbTemplate);
    type.Field("herbsPanel", &TeaPanel::herbsPanel);
    type.Field("slotElTemplate", &TeaPanel::slotElTemplate);
    type.Field("emptySlotElTemplate", &TeaPanel::emptySlotElTemplate);
    type.Field("slotsPanel", &TeaPanel::slotsPanel);
    type.Field("selectionLabel", &TeaPanel::selectionLabel);
    type.Field("selectionDescription", &TeaPanel::selectionDescription);
    type.Field("selectionChangedEvent", &TeaPanel::selectionChangedEvent);
    type.Field("teaChangeInput", &TeaPanel::teaChangeInput);
    type.Field("minSlotsInUI", &TeaPanel::minSlotsInUI);
    type.Field("minHerbsInUI", &TeaPanel::minHerbsInUI);
    type.Method("SetSlot", &TeaPanel::SetSlot);
    type.Method("OffsetSlot", &TeaPanel::OffsetSlot);
    type.Method("RefreshLabel", &TeaPanel::RefreshLabel);
}

} // namespace Velmora
