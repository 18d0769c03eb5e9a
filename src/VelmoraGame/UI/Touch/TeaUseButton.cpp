/*
 * Mirrors one gourd slot on a touch button. SetTarget follows the slot's type and amount events,
 * both of which lead to RefreshView, and a press makes that slot the wardrobe's current one before
 * the button triggers.
 */
#include "VelmoraGame/UI/Touch/TeaUseButton.h"

#include "Engine/Content/Type.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Text/Text.h"
#include "Engine/UI/Graphic.h"
#include "RilletTools/Interactables/MonoToggle.h"
#include "VelmoraGame/PlayerItems/TeaWardrobe.h"
#include "VelmoraGame/VelmoraGameStateManager.h"

#include <string>

namespace Velmora::Game {

void TeaUseButton::Start() {
    teaInventory_ = VelmoraGameStateManager::Instance()->Teas();
}

void TeaUseButton::SetTarget(ITeaSlot* slot) {
    // The same slot again keeps its subscriptions, but the view is still refreshed.
    if (slot != slot_.Get())
        Follow(slot);
    RefreshView();
}

// Leaves the old slot before taking the new one, so at most one slot drives the view. Null just
// stops following.
void TeaUseButton::Follow(ITeaSlot* slot) {
    if (slot_) {
        slot_->TypeChanged().Unsubscribe(this, &TeaUseButton::RefreshView);
        slot_->AmountChanged().Unsubscribe(this, &TeaUseButton::RefreshView);
    }
    slot_ = slot;
    if (slot_) {
        slot_->TypeChanged().Subscribe(this, &TeaUseButton::RefreshView);
        slot_->AmountChanged().Subscribe(this, &TeaUseButton::RefreshView);
    }
}

void TeaUseButton::RefreshView() {
    const bool shown = slot_ && slot_->TeaType() != nullptr;
    // A gourd without a tea hides the button but keeps the subscriptions, so a later TypeChanged
    // can show it again. An empty gourd that has a tea stays visible with "0".
    GetObject().SetActive(shown);
    if (!shown)
        return;
    if (greyOutToggle)
        greyOutToggle->SetState(slot_->Amount() > 0);
    if (icon)
        icon->sprite = slot_->Icon();
    if (amountText)
        amountText->SetText(std::to_string(slot_->Amount()));
}

void TeaUseButton::BeforeTrigger() {
    if (slot_ && teaInventory_)
        teaInventory_->SetSlot(slot_->Index());
}

void TeaUseButton::OnDestroy() {
    // Drops both subscriptions, so the slot does not call back into a destroyed button.
    Follow(nullptr);
}

} // namespace Velmora::Game

namespace Velmora {

using Common::CustomizableOnScreenButton;
using Game::TeaUseButton;

VELMORA_TYPE(TeaUseButton, CustomizableOnScreenButton) {
    type.Field("icon", &TeaUseButton::icon);
    type.Field("amountText", &TeaUseButton::amountText);
    type.Field("greyOutToggle", &TeaUseButton::greyOutToggle);
}

} // namespace Velmora
