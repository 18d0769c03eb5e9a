#pragma once

#include "Engine/Core/Component.h"

#include <vector>

namespace Velmora {
class InputAction;
struct ActionContext;
} // namespace Velmora

namespace Velmora::Common {

/// The input that advances the dialogue, on the runner's object: each press asks the service's box for the rest of
/// the line or the next one. Give each key one action, or a single press would both show a line and finish it.
class DialogueAdvanceInput : public MonoBehaviour {
public:
    std::vector<InputAction*> inputs;

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void OnDestroy() override;
    void OnAdvance(const ActionContext& context);
};

} // namespace Velmora::Common
