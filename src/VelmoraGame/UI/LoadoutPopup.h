#pragma once

#include "Common/UI/Popup.h"

namespace Velmora::Game {

/// The loadout menu of the story: the equipped items and specials.
// TODO(loadout-menu): the menu's panels and their input.
class LoadoutPopup : public Common::Popup {
private:
    VELMORA_DESCRIBED;
};

/// The loadout menu of a roguelike run.
// TODO(loadout-menu): the run's loadout panels.
class RoguelikeLoadoutPopup : public Common::Popup {
private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game
