#pragma once

#include "Engine/Content/Described.h"

namespace Velmora::Game {

/// Which table of slots and which slot files a run uses. Saved as its number.
enum class VelmoraGameMode { Regular = 0, Roguelike = 1 };
VELMORA_ENUM(VelmoraGameMode, Regular, Roguelike);

/// Chosen when a story slot is made; fixed for that slot. Saved as its number.
enum class VelmoraDifficultySetting { Regular = 0, Easy = 1 };
VELMORA_ENUM(VelmoraDifficultySetting, Regular, Easy);

} // namespace Velmora::Game
