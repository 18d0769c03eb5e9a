#pragma once

#include "RilletTools/Interactables/MonoTrigger.h"

namespace Velmora::Game {

/// Tells the map which part of the scene the player is in: placed at the doors between a scene's sub-areas.
class RefreshMapAreaIDTrigger : public RilletTools::MonoTrigger {
public:
    /// The map spot of the sub-area; empty points the map at the scene itself.
    std::string id;

protected:
    void OnTriggered() override;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game
