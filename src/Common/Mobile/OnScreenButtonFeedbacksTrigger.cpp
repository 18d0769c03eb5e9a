/*
 * Mirrors a press into two lists of toggles, the second set opposite to the first. Press, release
 * and disabling all go through SetPressed, and a press then raises onClick.
 */
#include "Common/Mobile/OnScreenButtonFeedbacksTrigger.h"

#include "Engine/Content/Type.h"
#include "RilletTools/Interactables/MonoToggle.h"

namespace Velmora::Common {

void OnScreenButtonFeedbacksTrigger::OnPointerDown(const PointerEventData& /*event*/) {
    SetPressed(true);
    onClick.Invoke();
}

void OnScreenButtonFeedbacksTrigger::OnPointerUp(const PointerEventData& /*event*/) {
    SetPressed(false);
}

void OnScreenButtonFeedbacksTrigger::OnDisable() {
    // Without this, a button disabled while held would keep its pressed look unless a release
    // still came.
    SetPressed(false);
}

void OnScreenButtonFeedbacksTrigger::SetPressed(bool pressed) {
    // Empty references in either list are skipped.
    for (const Ref<RilletTools::MonoToggle>& toggle : feedbackToggles)
        if (toggle)
            toggle->SetState(pressed);
    for (const Ref<RilletTools::MonoToggle>& toggle : feedbackTogglesInvert)
        if (toggle)
            toggle->SetState(!pressed);
}

} // namespace Velmora::Common

namespace Velmora {
using namespace Common;
VELMORA_TYPE(OnScreenButtonFeedbacksTrigger, MonoBehaviour) {
    type.Field("feedbackToggles", &OnScreenButtonFeedbacksTrigger::feedbackToggles);
    type.Field("feedbackTogglesInvert", &OnScreenButtonFeedbacksTrigger::feedbackTogglesInvert);
    type.Field("onClick", &OnScreenButtonFeedbacksTrigger::onClick);
}
} // namespace Velmora
