/*
 * Turns an input action into a press of the button on the same object. Start caches the button and
 * the popup around it, then subscribes until destruction; being disabled does not end the
 * subscription, so each event checks the active state itself.
 */
#include "VelmoraGame/UI/PressWithInput.h"

#include "Common/UI/Focus/FocusManager.h"
#include "Common/UI/Popup.h"
#include "Engine/Content/Type.h"
#include "Engine/Input/InputAction.h"
#include "Engine/UI/Selectable.h"

namespace Velmora::Game {

void PressWithInput::Start() {
    button_ = GetComponent<Button>();
    popup_ = GetComponentInParent<Common::Popup>();
    if (input) {
        input->Enable();
        input->performed.Subscribe(this, &PressWithInput::OnInput);
    }
    started_ = true;
}

void PressWithInput::OnDestroy() {
    // Destruction can come before Start has run, when there is no subscription to remove.
    if (started_ && input)
        input->performed.Unsubscribe(this, &PressWithInput::OnInput);
}

void PressWithInput::OnInput(const ActionContext&) {
    if (button_ && IsActiveAndEnabled() && PopupInFront())
        button_->Press();
}

bool PressWithInput::PopupInFront() const {
    // A button outside any popup has nothing to wait for. Inside one, a missing focus manager or
    // focus target counts as not in front.
    if (!popup_)
        return true;
    const Ref<Common::FocusManager> manager = Common::FocusManager::Instance();
    const Ref<Common::FocusTarget> current = manager ? manager->CurrentTarget() : Ref<Common::FocusTarget>();
    return current && current->GetComponentInParent<Common::Popup>() == popup_;
}

} // namespace Velmora::Game

namespace Velmora {

using Game::PressWithInput;

VELMORA_TYPE(PressWithInput, MonoBehaviour) {
    type.Field("input", &PressWithInput::input);
}

} // namespace Velmora
