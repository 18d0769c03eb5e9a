#pragma once

#include "Engine/Core/Component.h"

#include <vector>

namespace Velmora {
class InputAction;
struct ActionContext;
} // namespace Velmora

namespace Velmora::Common {

/// The skip prompt of cutscenes and credits: a press of a skip input raises `skipEvent` once; with
/// `requireConfirmation` the first press only shows `instruction`, asking for a second.
class SkipTrigger : public MonoBehaviour {
public:
    bool requireConfirmation = false;
    Ref<SceneObject> instruction;
    Event<> skipEvent;
    /// Enabled at start and left enabled: others share them.
    std::vector<InputAction*> skipInputs;

private:
    VELMORA_DESCRIBED;

    void Start() override;
    void OnDestroy() override;
    void OnSkipInput(const ActionContext& context);

    bool skipped_ = false;
};

} // namespace Velmora::Common
