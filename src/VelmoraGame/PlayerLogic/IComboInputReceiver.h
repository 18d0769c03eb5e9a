#pragma once

#include "VelmoraGame/PlayerLogic/ComboInput.h"

namespace Velmora {
struct ActionContext;
}

namespace Velmora::Game {

/// Where the input buffer offers its inputs: the player character.
class IComboInputReceiver {
public:
    virtual ~IComboInputReceiver() = default;
    /// True when the input was taken; the buffer then learns of it through ConsumeInput.
    virtual void TryReceiveComboInput(const ComboInput& input) = 0;
    /// A direct action, which passes no gate.
    virtual void OnDirectInput(const Velmora::ActionContext& context) = 0;
};

} // namespace Velmora::Game
