#pragma once

#include "RilletTools/Interactables/MonoTrigger.h"

namespace Velmora::Game {

/// Gives the player a new gourd when fired, unless told to skip a player who has one already.
class TeaSlotUnlockTrigger : public RilletTools::MonoTrigger {
public:
    bool ignoreIfHasSlots = false;
    std::int32_t slotCapacity = 3;

protected:
    void OnTriggered() override;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game
