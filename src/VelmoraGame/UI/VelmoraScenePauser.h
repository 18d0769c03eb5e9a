#pragma once

#include "Common/SceneStructure/ScenePauser.h"
#include "Common/UI/GenericConfirmationPopup.h"
#include "VelmoraGame/UI/LoadoutPopup.h"

namespace Velmora::Game {

/// The story's pauser: the pause menu on the main button, the loadout on the second.
class VelmoraScenePauser : public Common::ScenePauseMulti<Common::PausePopup, LoadoutPopup> {
private:
    VELMORA_DESCRIBED;
};

/// A roguelike run's pauser: the pause menu, and the run's loadout.
class VelmoraRoguelikeScenePauser : public Common::ScenePauseMulti<Common::PausePopup, RoguelikeLoadoutPopup> {
private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game
