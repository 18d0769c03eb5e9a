#pragma once

#include "Common/UI/Popup.h"

namespace Velmora::Game {

/// A page of instructions: the caller puts its own content under `content` and listens to Closed.
class InstructionPopup : public Common::Popup {
public:
    Ref<SceneObject> content;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game
