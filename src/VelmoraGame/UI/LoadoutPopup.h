#pragma once

#include "Common/UI/Popup.h"

namespace Velmora::Game {

/// The loadout menu of the story, opened by the scene pauser's second input: its pages (specials, crests, items)
/// are authored in the popup's template.
class LoadoutPopup : public Common::Popup {
private:
    VELMORA_DESCRIBED;
};

/// The loadout menu of a roguelike run, opened the same way, with the run's pages.
class RoguelikeLoadoutPopup : public Common::Popup {
private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game
