/*
 * Keeps a list of toggles in step with a focus target by listening to its two focus events from
 * Awake until destruction. Without a target the toggles are left untouched.
 */
#include "Common/UI/Focus/MonoToggleWithFocus.h"

#include "Engine/Content/Type.h"

namespace Velmora::Common {

void MonoToggleWithFocus::Awake() {
    focusTarget_ = GetComponentInParent<FocusTarget>();
    if (!focusTarget_)
        return;
    focusTarget_->Focused.Subscribe(this, [this] { SetAll(true); });
    focusTarget_->Unfocused.Subscribe(this, [this] { SetAll(false); });
    // The target may have gained the focus before the subscription, so its present state is
    // applied once.
    SetAll(focusTarget_->IsFocused());
}

void MonoToggleWithFocus::OnDestroy() {
    if (focusTarget_) {
        focusTarget_->Focused.UnsubscribeAll(this);
        focusTarget_->Unfocused.UnsubscribeAll(this);
    }
}

void MonoToggleWithFocus::SetAll(bool on) {
    for (const Ref<RilletTools::MonoToggle>& toggle : toggles)
        if (toggle)
            toggle->SetState(on);
}

} // namespace Velmora::Common

namespace Velmora {

using namespace Common;

VELMORA_TYPE(MonoToggleWithFocus, MonoBehaviour) {
    type.Field("toggles", &MonoToggleWithFocus::toggles);
}

} // namespace Velmora
