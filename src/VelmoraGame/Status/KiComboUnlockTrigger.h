#pragma once

#include "RilletTools/Interactables/MonoTrigger.h"

#include <vector>

namespace Velmora::Game {

class PlayerActionSetGraph;

/// Unlocks action sets when fired: `toUnlock`, then each of `extraUnlocks`.
class KiComboUnlockTrigger : public RilletTools::MonoTrigger {
public:
    const PlayerActionSetGraph* toUnlock = nullptr;
    std::vector<const PlayerActionSetGraph*> extraUnlocks;

protected:
    void OnTriggered() override;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game
