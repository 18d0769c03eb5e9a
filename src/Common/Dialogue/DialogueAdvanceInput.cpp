/*
 * Subscribes one handler to each listed input action for the component's lifetime and passes
 * presses on to the dialogue manager's box, when both exist.
 */
#include "Common/Dialogue/DialogueAdvanceInput.h"

#include "Common/Dialogue/DialogueBox.h"
#include "Common/Dialogue/DialogueManager.h"
#include "Engine/Content/Type.h"
#include "Engine/Input/InputAction.h"

namespace Velmora::Common {

void DialogueAdvanceInput::Awake() {
    for (InputAction* input : inputs)
        if (input)
            input->performed.Subscribe(this, &DialogueAdvanceInput::OnAdvance);
}

// Walks the same list as Awake, so an action taken out of inputs in between is not unsubscribed
// here.
void DialogueAdvanceInput::OnDestroy() {
    for (InputAction* input : inputs)
        if (input)
            input->performed.Unsubscribe(this, &DialogueAdvanceInput::OnAdvance);
}

void DialogueAdvanceInput::OnAdvance(const ActionContext&) {
    if (!DialogueManager::HasInstance())
        return;
    if (const Ref<DialogueBox> box = DialogueManager::Instance()->Box())
        box->UserRequestedViewAdvancement();
}

} // namespace Velmora::Common

namespace Velmora {
using Common::DialogueAdvanceInput;

VELMORA_TYPE(DialogueAdvanceInput, MonoBehaviour) {
    type.Field("inputs", &DialogueAdvanceInput::inputs);
}
} // namespace Velmora
