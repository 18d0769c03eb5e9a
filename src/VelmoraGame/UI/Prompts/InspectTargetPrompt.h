#pragma once

#include "Common/Localization/LocalizedString.h"
#include "Engine/Core/Component.h"

// The prompt over what the player could inspect now: the control that inspects and what it does there.

namespace Velmora::Common {
class ObjectInspector;
class UIFollowObject;
} // namespace Velmora::Common

namespace Velmora {
class InputAction;
} // namespace Velmora

namespace Velmora::Game {

class InputInstructionElement;

/// A HUD element that follows the player's inspect point (`FollowPlayerInspectPoint`) and shows `prompt`, a child,
/// with `action` while the player's inspector has a target and is not inspecting it: `talkResult` over someone to
/// talk to, `inspectResult` over anything else.
class InspectTargetPrompt : public MonoBehaviour {
public:
    Ref<Common::UIFollowObject> follow;
    Ref<InputInstructionElement> prompt;
    InputAction* action = nullptr;
    Common::LocalizedString talkResult;
    Common::LocalizedString inspectResult;

private:
    VELMORA_DESCRIBED;

    void Start() override;
    void LateUpdate() override;
    void SetShown(bool shown);

    Ref<Common::ObjectInspector> inspect_;
    bool shown_ = false;
    bool talking_ = false;
};

} // namespace Velmora::Game
