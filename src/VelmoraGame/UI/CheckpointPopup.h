#pragma once

#include "Common/UI/Popup.h"

namespace Velmora::Game {

/// The menu of a checkpoint, opened by inspecting it.
// TODO(checkpoint-menu): the menu's entries (rest, loadout, upgrades) and their input.
class CheckpointPopup : public Common::Popup {
private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game
