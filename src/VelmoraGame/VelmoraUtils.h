#pragma once

#include "Engine/Core/Callback.h"

namespace Velmora::Common {
class Inventory;
class InventoryItemBase;
} // namespace Velmora::Common

/// Small steps that many parts of the game share.
namespace Velmora::Game::VelmoraUtils {

/// The session's inventory that holds the item.
Common::Inventory& GetInventory(const Common::InventoryItemBase& item);
/// -1 when never collected.
int GetCount(const Common::InventoryItemBase& item);
void Pickup(const Common::InventoryItemBase& item, int amount);
/// Gives one when none is held (known or not); the amount is not used.
void Unlock(const Common::InventoryItemBase& item, int amount = 1);
/// Whether a pickup of the item is shown as a notification rather than an animation, or nothing.
bool WillTriggerPickupNotification(const Common::InventoryItemBase& item);

/// The game's standard way out of a scene: the player loses control, the screen fades to black with pausing
/// disabled, then `callback` runs. Control is not given back here: the next scene brings a new player.
void DoDefaultFadeoutTransition(Callback<> callback);

} // namespace Velmora::Game::VelmoraUtils
