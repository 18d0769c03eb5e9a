/*
 * Turns presses of several input actions into a single event, with an optional first press that
 * only reveals an instruction. Start hides the instruction and subscribes, and OnSkipInput moves
 * from hidden to shown to skipped.
 */
#include "Common/UI/Widgets/SkipTrigger.h"

#include "Engine/Content/Type.h"
#include "Engine/Input/InputAction.h"

namespace Velmora::Common {

void SkipTrigger::Start() {
    if (instruction)
        instruction->SetActive(false);
    for (InputAction* action : skipInputs)
        if (action) {
            action->Enable();
            action->performed.Subscribe(this, &SkipTrigger::OnSkipInput);
        }
}

void SkipTrigger::OnSkipInput(const ActionContext&) {
    // The subscriptions last until destruction, so presses still arrive while the component is
    // disabled and have to be ignored here.
    if (!IsActiveAndEnabled())
        return;
    // The instruction's own active state records the first press. With no instruction set, the
    // first press skips even when confirmation is required.
    if (requireConfirmation && instruction && !instruction->ActiveSelf()) {
        instruction->SetActive(true);
        return;
    }
    if (skipped_)
        return;
    // Set before the event, so that a press handled while its listeners run cannot raise it again.
    skipped_ = true;
    skipEvent.Invoke();
}

void SkipTrigger::OnDestroy() {
    // Only our listener goes: the skip actions are shared with the menus.
    for (InputAction* action : skipInputs)
        if (action)
            action->performed.UnsubscribeAll(this);
}

} // namespace Velmora::Common

namespace Velmora {

using namespace Common;

VELMORA_TYPE(SkipTrigger, MonoBehaviour) {
    type.Field("requireConfirmation", &SkipTrigger::requireConfirmation);
    type.Field("instruction", &SkipTrigger::instruction);
    type.Field("skipEvent", &SkipTrigger::skipEvent);
    type.Field("skipInputs", &SkipTrigger::skipInputs);
}

} // namespace Velmora
