/*
 * Registers both loadout popups as Popup types; neither adds fields of its own.
 */
#include "VelmoraGame/UI/LoadoutPopup.h"

#include "Engine/Content/Type.h"

namespace Velmora {
using Common::Popup;
using Game::LoadoutPopup;
using Game::RoguelikeLoadoutPopup;

VELMORA_TYPE(LoadoutPopup, Popup) {}
VELMORA_TYPE(RoguelikeLoadoutPopup, Popup) {}
} // namespace Velmora
