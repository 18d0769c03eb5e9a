/*
 * Drives the two kinds of widget on the tea panel: herbs the player can pour and slots that
 * receive them. They meet only through the panel, where focusing a slot reports its index and
 * clicking a herb acts on the slot the panel calls selected. Slot widgets repaint from their
 * slot's events, while a herb repaints after its own fill and on a change of language. Initialize
 * must run before either widget has anything to show.
 */
#include "Common/UI/Selection/SelectionEffect.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Text/Text.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Selectable.h"
#include "VelmoraGame/PlayerItems/TeaItem.h"
#include "VelmoraGame/PlayerItems/TeaWardrobe.h"
#include "VelmoraGame/UI/Tea/TeaOverridePopup.h"
#include "VelmoraGame/UI/Tea/TeaPanel.h"
#include "VelmoraGame/UI/Tea/TeaTexts.h"

#include <fmt/format.h>

namespace Velmora::Game {

namespace {

constexpr std::string_view ShortDescriptionMark = "{1}";

void SetActive(const auto& part, bool active) {
    if (part)
        part->GetObject().SetActive(active);
}

} // namespace

void TeaHerbUIElement::Awake() {
    // Looks for the mark in the amount label's authored text. Refresh replaces that text with the
    // count, so this has to be read before the first Refresh and remembered.
    useShortDescription_ = amountText && amountText->GetText().find(ShortDescriptionMark) != std::string::npos;
}

void TeaHerbUIElement::Initialize(TeaPanel& owner, const TeaItem& tea) {
    owner_ = owner;
    teaType_ = &tea;
    teaInventory_ = owner.Wardrobe();
    if (icon)
        icon->SetSprite(tea.herbItem ? tea.herbItem->sprite : nullptr);
    if (button)
        button->onClick.Subscribe(this, &TeaHerbUIElement::OnClick);
    Localization::LocaleChanged().Subscribe(this, &TeaHerbUIElement::Refresh);
    Refresh();
}

void TeaHerbUIElement::OnDestroy() {
    Localization::LocaleChanged().Unsubscribe(this, &TeaHerbUIElement::Refresh);
}

// Gives -1 when the wardrobe or the tea is not set, which OnClick's test for zero or less would
// also turn away.
int TeaHerbUIElement::HerbCount() const {
    return teaInventory_ && teaType_ ? teaInventory_->GetHerbCount(*teaType_) : -1;
}

void TeaHerbUIElement::Refresh() {
    if (!teaType_)
        return;
    if (amountText)
        amountText->SetText(fmt::format("{}", HerbCount()));
    if (nameText) {
        const std::string shortText = useShortDescription_ ? TeaTexts::ShortDescription(*teaType_) : std::string();
        // The format is a field and not a constant, hence the runtime wrapper: it is checked only
        // here, and a malformed one throws. The name is argument 0 and the short description
        // argument 1, empty when unused.
        nameText->SetText(fmt::format(fmt::runtime(nameFormat), TeaTexts::DisplayName(*teaType_), shortText));
    }
}

void TeaHerbUIElement::OnSelect() {
    if (owner_)
        owner_->SetHoveredTea(teaType_);
}

void TeaHerbUIElement::OnClick() {
    TeaSlotUIElement* selected = owner_ ? owner_->SelectedSlot() : nullptr;
    ITeaSlot* slot = selected ? selected->Slot() : nullptr;
    if (!slot || !teaInventory_)
        return;
    // Tested before the slot's type, so the player is not asked to give up a slot's contents for a
    // herb that has run out.
    if (HerbCount() <= 0) {
        onFailure.Invoke();
        return;
    }
    // Three outcomes for a slot of another type or none: one that still holds something needs the
    // player's consent, so the work moves to OnOverrideResult; an empty one is switched and filled
    // at once. A slot already of this type skips to the check for being full.
    if (slot->TeaType() != teaType_) {
        if (slot->Amount() != 0) {
            Common::Popup::Spawn<TeaOverridePopup>()->Show(*teaType_, *slot,
                                                           Callback<bool>(this, &TeaHerbUIElement::OnOverrideResult));
            return;
        }
        // The type has to change first, because the fill uses whatever type the slot has at that
        // moment.
        teaInventory_->ChangeSlotType(slot->Index(), *teaType_);
        FillSlot(*slot);
        return;
    }
    if (slot->IsFull()) {
        onFailure.Invoke();
        return;
    }
    FillSlot(*slot);
}

void TeaHerbUIElement::FillSlot(ITeaSlot& slot) {
    onSuccess.Invoke();
    teaInventory_->FillSlotWithCurrentType(slot.Index());
    // Comes after the fill so that the label reads the new herb count.
    Refresh();
}

void TeaHerbUIElement::OnOverrideResult(bool accepted) {
    // The answer arrives later than the click, so the selected slot is looked up again, not kept
    // from then. If none is selected, accepting changes nothing.
    TeaSlotUIElement* selected = owner_ ? owner_->SelectedSlot() : nullptr;
    if (ITeaSlot* slot = selected ? selected->Slot() : nullptr; accepted && slot && teaInventory_) {
        teaInventory_->ChangeSlotType(slot->Index(), *teaType_);
        FillSlot(*slot);
    }
    // Done for either answer, so focus returns from the popup to the herb that opened it.
    UI::Select(GetObject());
}

ITeaSlot* TeaSlotUIElement::Slot() const {
    return slot_.Get();
}

void TeaSlotUIElement::Initialize(TeaPanel& owner, ITeaSlot& slot) {
    owner_ = owner;
    slot_ = slot;
    // Painted by hand because the events subscribed to below report only later changes. The layout
    // is rebuilt last, once the label has its text.
    RefreshType();
    RefreshAmount();
    RebuildLayout();
    slot.AmountChanged().Subscribe(this, &TeaSlotUIElement::OnAmountChanged);
    slot.TypeChanged().Subscribe(this, &TeaSlotUIElement::RefreshType);
    if (button)
        button->onClick.Subscribe(this, &TeaSlotUIElement::OnClick);
    owner.SelectedSlotChanged.Subscribe(this, &TeaSlotUIElement::OnSelectedSlotChanged);
}

void TeaSlotUIElement::RefreshType() {
    if (!slot_)
        return;
    // A slot without tea hides both label and icon. The icon's visibility depends on the tea
    // having a big icon, although the sprite itself comes from the slot.
    const TeaItem* tea = slot_->TeaType();
    SetActive(amountText, tea && tea->IsValidType());
    if (icon) {
        icon->SetSprite(slot_->Icon());
        SetActive(icon, tea && tea->iconBig);
    }
}

void TeaSlotUIElement::RefreshAmount() {
    if (!slot_)
        return;
    // Reads as amount over capacity: 2 of 5 shows "2/5". At 0 the label still reads "0/5", while
    // the parts listed below are switched off.
    if (amountText)
        amountText->SetText(fmt::format("{}/{}", slot_->Amount(), slot_->Capacity()));
    for (const Ref<SceneObject>& part : disableWhileEmpty)
        if (part)
            part->SetActive(slot_->Amount() > 0);
}

void TeaSlotUIElement::RebuildLayout() {
    if (const Ref<RectTransform> rect = GetComponent<RectTransform>())
        RectTransform::RebuildNow(*rect);
}

// The first paint in Initialize calls RefreshAmount directly, so onRefresh is raised for real
// changes only.
void TeaSlotUIElement::OnAmountChanged() {
    RefreshAmount();
    onRefresh.Invoke();
}

void TeaSlotUIElement::OnSelect() {
    if (!owner_ || !slot_)
        return;
    owner_->SetSlot(slot_->Index());
    owner_->SetHoveredTea(slot_->TeaType());
}

void TeaSlotUIElement::OnClick() {
    if (owner_)
        owner_->OnTeaSlotClicked(*this);
}

void TeaSlotUIElement::OnSelectedSlotChanged() {
    // Each slot widget compares itself with the selection, so the one that just lost it switches
    // its effects off by the same call.
    const bool selected = owner_ && owner_->SelectedSlot() == this;
    for (const Ref<Common::SelectionEffect>& effect : slotSelectedEffects)
        if (effect)
            effect->SetSelected(selected);
}

void TeaSlotUIElement::OnDestroy() {
    // The slot and the panel are checked separately, as either may be unset here. Leaving their
    // events keeps them from calling a destroyed widget.
    if (slot_) {
        slot_->AmountChanged().Unsubscribe(this, &TeaSlotUIElement::OnAmountChanged);
        slot_->TypeChanged().Unsubscribe(this, &TeaSlotUIElement::RefreshType);
    }
    if (owner_)
        owner_->SelectedSlotChanged.Unsubscribe(this, &TeaSlotUIElement::OnSelectedSlotChanged);
}

} // namespace Velmora::Game

namespace Velmora {

using Game::TeaHerbUIElement;
using Game::TeaSlotUIElement;

VELMORA_TYPE(TeaHerbUIElement, MonoBehaviour) {
    type.Field("onSuccess", &TeaHerbUIElement::onSuccess);
    type.Field("onFailure", &TeaHerbUIElement::onFailure);
    type.Field("button", &TeaHerbUIElement::button);
    type.Field("icon", &TeaHerbUIElement::icon);
    type.Field("nameText", &TeaHerbUIElement::nameText);
    type.Field("amountText", &TeaHerbUIElement::amountText);
    type.Field("nameFormat", &TeaHerbUIElement::nameFormat);
    type.Method("OnClick", &TeaHerbUIElement::OnClick);
}

// The panel and the slot are not described, as Initialize supplies them.
VELMORA_TYPE(TeaSlotUIElement, MonoBehaviour) {
    type.Field("icon", &TeaSlotUIElement::icon);
    type.Field("amountText", &TeaSlotUIElement::amountText);
    type.Field("button", &TeaSlotUIElement::button);
    type.Field("disableWhileEmpty", &TeaSlotUIElement::disableWhileEmpty);
    type.Field("slotSelectedEffects", &TeaSlotUIElement::slotSelectedEffects);
    type.Field("onRefresh", &TeaSlotUIElement::onRefresh);
}

} // namespace Velmora
