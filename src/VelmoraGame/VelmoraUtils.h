#pragma once

#include "Engine/Core/Callback.h"

/// Small steps that many parts of the game share.
namespace Velmora::Game::VelmoraUtils {

// TODO(items): GetInventory, GetCount, Pickup, Unlock and WillTriggerPickupNotification on the session's inventories.

/// The game's standard way out of a scene: the player loses control, the screen fades to black with pausing
/// disabled, then `callback` runs. Control is not given back here: the next scene brings a new player.
void DoDefaultFadeoutTransition(Callback<> callback);

} // namespace Velmora::Game::VelmoraUtils
