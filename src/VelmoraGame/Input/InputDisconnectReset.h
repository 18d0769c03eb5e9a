#pragma once

#include "RilletTools/Interactables/MonoTrigger.h"

namespace Velmora::Game {

/// Lowers the input manager's disconnect flag at the next frame, for screens that let the player dismiss it.
class InputDisconnectReset : public RilletTools::MonoTrigger {
protected:
    void OnTriggered() override;
};

} // namespace Velmora::Game
