/*
 * Listens for close inputs from Start to OnDestroy and answers them by closing a popup or hiding
 * the object. Every subscribed action leads to OnCloseInput, which checks the component's state
 * and, if asked, the focus, then raises onFired and closes.
 */
#include "Common/UI/ClosePopupWithInput.h"

#include "Common/UI/Focus/FocusManager.h"
#include "Common/UI/Popup.h"
#include "Engine/Content/Type.h"
#include "Engine/Input/InputAction.h"
#include "Generated/VelmoraInput.h"
#include "VelmoraGame/Input/VelmoraInputManager.h"

namespace Velmora::Common {

void ClosePopupWithInput::Start() {
    if (mode == Mode::Popup)
        popup_ = GetComponent<Popup>();
    for (InputAction* action : extraCloseInputs)
        if (action) {
            action->Enable();
            action->performed.Subscribe(this, &ClosePopupWithInput::OnCloseInput);
        }
    // Without an input manager both pointers stay null, and only the extra inputs can close.
    if (const Ref<Game::VelmoraInputManager> manager = Game::VelmoraInputManager::Instance()) {
        auto ui = manager->Input().UI();
        if (closeWithCancel)
            cancel_ = &ui.Cancel();
        if (closeWithSubmit)
            submit_ = &ui.Submit();
    }
    for (InputAction* action : {cancel_, submit_})
        if (action)
            action->performed.Subscribe(this, &ClosePopupWithInput::OnCloseInput);
    started_ = true;
}

void ClosePopupWithInput::OnCloseInput(const ActionContext&) {
    // The subscriptions outlast disabling, so a hidden or disabled component still gets the input
    // and has to ignore it here.
    if (!IsActiveAndEnabled() || (requireFocus && !HasFocus()))
        return;
    onFired.Invoke();
    switch (mode) {
    case Mode::ObjectToggle:
        GetObject().SetActive(false);
        return;
    case Mode::Popup:
        if (popup_)
            popup_->Close();
        return;
    }
    // Each known mode returns from the switch, so only a value outside the enum gets here, after
    // onFired has been raised.
    throw OutOfRangeError("There is no close mode {}", static_cast<int>(mode));
}

// With popup A behind popup B and the focus in B, A compares B with itself and gets false, so only
// B closes. When nothing has focus, the answer is true only if there is no popup or focus target
// of its own to compare.
bool ClosePopupWithInput::HasFocus() const {
    const Ref<FocusManager> manager = FocusManager::Instance();
    const Ref<FocusTarget> current = manager ? manager->CurrentTarget() : Ref<FocusTarget>();
    if (mode == Mode::Popup)
        return current ? current->GetComponentInParent<Popup>() == popup_ : !popup_;
    const Ref<FocusTarget> own = GetComponentInParent<FocusTarget>();
    return current ? current->GetComponentInParent<FocusTarget>() == own : !own;
}

void ClosePopupWithInput::OnDestroy() {
    // Destroyed before Start, the component has subscribed to nothing and must leave the extra
    // actions alone.
    if (!started_)
        return;
    for (InputAction* action : extraCloseInputs)
        if (action) {
            action->Enable();
            action->performed.UnsubscribeAll(this);
        }
    for (InputAction* action : {cancel_, submit_})
        if (action)
            action->performed.UnsubscribeAll(this);
}

} // namespace Velmora::Common

namespace Velmora {

using namespace Common;

VELMORA_TYPE(ClosePopupWithInput, MonoBehaviour) {
    type.Field("mode", &ClosePopupWithInput::mode);
    type.Field("requireFocus", &ClosePopupWithInput::requireFocus);
    type.Field("closeWithCancel", &ClosePopupWithInput::closeWithCancel);
    type.Field("closeWithSubmit", &ClosePopupWithInput::closeWithSubmit);
    type.Field("extraCloseInputs", &ClosePopupWithInput::extraCloseInputs);
    type.Field("onFired", &ClosePopupWithInput::onFired);
}

} // namespace Velmora
