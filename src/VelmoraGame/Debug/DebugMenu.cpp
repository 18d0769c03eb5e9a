/*
 * Opens and closes a single developer popup from one input action. Start subscribes to the action,
 * Toggle decides between opening and closing by whether `popup_` is set, and the popup's Closed
 * event empties `popup_` again, so a menu closed by other means also reopens on the next toggle.
 */
#include "VelmoraGame/Debug/DebugMenu.h"

#include "Common/TimeManipulation/PauseController.h"
#include "Engine/Content/Type.h"
#include "Engine/Input/InputAction.h"

namespace Velmora::Game {

void DebugMenuTrigger::Start() {
    if (!input)
        return;
    // Tells OnDestroy that the subscription below was made; without an input it stays false.
    started_ = true;
    input->Enable();
    input->performed.Subscribe(this, &DebugMenuTrigger::OnPerformed);
}

void DebugMenuTrigger::OnDestroy() {
    if (started_)
        input->performed.UnsubscribeAll(this);
    if (input)
        input->Disable();
    if (popup_)
        popup_->Closed.UnsubscribeAll(this);
}

void DebugMenuTrigger::Toggle() {
    if (!IsActiveAndEnabled())
        return;
    // The open popup is tested before the pause state, so the menu can still be closed while the
    // game is paused.
    if (popup_)
        popup_->Close();
    else if (!Common::PauseController::Instance()->IsPaused())
        Open();
}

void DebugMenuTrigger::Open() {
    popup_ = Common::Popup::Spawn<DebugMenuPopup>();
    popup_->Closed.Subscribe(this, &DebugMenuTrigger::OnPopupClosed);
}

} // namespace Velmora::Game

namespace Velmora {

using namespace Game;

VELMORA_TYPE(DebugMenuPopup, Common::Popup) {}

VELMORA_TYPE(DebugMenuTrigger, MonoBehaviour) {
    type.Field("input", &DebugMenuTrigger::input);
    type.Method("Toggle", &DebugMenuTrigger::Toggle);
}

} // namespace Velmora
