#pragma once

#include "RilletTools/Interactables/MonoTrigger.h"

#include <string>

namespace Velmora::Game {

/// Leaves the credits once: to the title scene, or, in a roguelike play session, to the victory result of the run.
class VelmoraCreditsExitTrigger final : public RilletTools::MonoTrigger {
public:
    bool fadeInstant = false;
    std::string titleScene;

    void DoTransition();

protected:
    void OnTriggered() override;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game
