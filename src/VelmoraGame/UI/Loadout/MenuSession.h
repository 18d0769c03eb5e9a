#pragma once

#include "VelmoraGame/VelmoraGameStateManager.h"

namespace Velmora::Game {

/// The play session whose wardrobes and inventories the loadout menus show; null outside one (a scene played on its
/// own), where the menus list nothing.
inline VelmoraGameStateManager* MenuSession() {
    return VelmoraGameStateManager::HasInstance() ? VelmoraGameStateManager::Instance().Get() : nullptr;
}

} // namespace Velmora::Game
