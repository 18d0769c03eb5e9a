/*
 * Asks whether to replace a slot's tea with another and reports the answer once. Show paints the
 * slot as it is and as it would become, then listens to the submit and cancel inputs. Both lead to
 * Answer, which tells the caller, raises the matching event and closes. The popup changes no slot
 * itself; that is left to the callback.
 */
#include "VelmoraGame/UI/Tea/TeaOverridePopup.h"

#include "Engine/Content/Type.h"
#include "Engine/Input/InputAction.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Text/Text.h"
#include "Engine/UI/Graphic.h"
#include "Generated/VelmoraInput.h"
#include "VelmoraGame/Input/VelmoraInputManager.h"
#include "VelmoraGame/PlayerItems/TeaItem.h"
#include "VelmoraGame/PlayerItems/TeaWardrobe.h"
#include "VelmoraGame/UI/Loadout/MenuSession.h"
#include "VelmoraGame/UI/Tea/TeaTexts.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

namespace Velmora::Game {

void TeaOverridePopup::SlotDisplay::Show(Sprite* iconSprite, int fill, int capacity) const {
    if (icon)
        icon->SetSprite(iconSprite);
    if (text)
        text->SetText(fmt::format("{}/{}", fill, capacity));
}

void TeaOverridePopup::Show(const TeaItem& teaType, const ITeaSlot& slot, Callback<bool> callback) {
    if (VelmoraGameStateManager* session = MenuSession())
        inventory_ = session->Teas();
    callback_ = std::move(callback);

    // The preview assumes the slot is emptied and refilled from the herbs held. With a capacity of
    // 5, holding 3 shows "3/5" and holding 8 shows "5/5". Without an inventory, or with a negative
    // count, it shows 0.
    const int held = inventory_ ? std::max(inventory_->GetHerbCount(teaType), 0) : 0;
    const int future = std::min(held, slot.Capacity());
    currentSlotDisplay.Show(slot.Icon(), slot.Amount(), slot.Capacity());
    futureSlotDisplay.Show(slot.IsSmall() ? teaType.iconSmall : teaType.iconBig, future, slot.Capacity());

    if (messageDisplay) {
        const std::string current = slot.TeaType() ? TeaTexts::DisplayName(*slot.TeaType()) : std::string();
        // Argument order matters to the localized text: the present amount, the present tea's
        // name, the amount after the change, the new tea's name.
        const std::array<FormatArgument, 4> arguments{slot.Amount(), current, future, TeaTexts::DisplayName(teaType)};
        messageDisplay->SetText(Localization::Get(localizedTemplate.table, localizedTemplate.key, arguments));
    }

    // The press that opened the popup is being delivered now, so it does not reach these listeners.
    const Generated::VelmoraInput::UIActions ui = VelmoraInputManager::Instance()->Input().UI();
    // Kept as members so that OnClose can unsubscribe from the same actions.
    submit_ = &ui.Submit();
    cancel_ = &ui.Cancel();
    submit_->performed.Subscribe(this, &TeaOverridePopup::OnSubmit);
    cancel_->canceled.Subscribe(this, &TeaOverridePopup::OnCancel);
}

void TeaOverridePopup::OnSubmit(const ActionContext&) {
    Answer(true);
}

void TeaOverridePopup::OnCancel(const ActionContext&) {
    Answer(false);
}

void TeaOverridePopup::Answer(bool accepted) {
    // The flag is set by the test itself, so a second answer is ignored even if it comes from
    // within the callback or an event below.
    if (std::exchange(answered_, true))
        return;
    // The callback is taken out of the member before it is called, leaving nothing behind to call
    // again. It runs ahead of the event and the close, so a herb that asked has already refilled
    // its slot when onSuccess is raised.
    if (const Callback<bool> answer = std::exchange(callback_, {}))
        answer(accepted);
    (accepted ? onSuccess : onCancel).Invoke();
    Close();
}

void TeaOverridePopup::OnClose() {
    // The actions are unset until Show reaches its end, so a popup closed earlier has nothing to
    // unsubscribe. Cancel is heard through its canceled event and must be released from that one.
    if (submit_)
        submit_->performed.Unsubscribe(this, &TeaOverridePopup::OnSubmit);
    if (cancel_)
        cancel_->canceled.Unsubscribe(this, &TeaOverridePopup::OnCancel);
}

} // namespace Velmora::Game

namespace Velmora {

using Common::Popup;
using Game::TeaOverridePopup;

VELMORA_TYPE(TeaOverridePopup::SlotDisplay) {
    type.Field("icon", &TeaOverridePopup::SlotDisplay::icon);
    type.Field("text", &TeaOverridePopup::SlotDisplay::text);
}

VELMORA_TYPE(TeaOverridePopup, Popup) {
    type.Field("onSuccess", &TeaOverridePopup::onSuccess);
    type.Field("onCancel", &TeaOverridePopup::onCancel);
    type.Field("currentSlotDisplay", &TeaOverridePopup::currentSlotDisplay);
    type.Field("futureSlotDisplay", &TeaOverridePopup::futureSlotDisplay);
    type.Field("messageDisplay", &TeaOverridePopup::messageDisplay);
    type.Field("messageTemplate", &TeaOverridePopup::messageTemplate);
    type.Field("localizedTemplate", &TeaOverridePopup::localizedTemplate);
    type.Method("Accept", &TeaOverridePopup::Accept);
    type.Method("Decline", &TeaOverridePopup::Decline);
}

} // namespace Velmora
