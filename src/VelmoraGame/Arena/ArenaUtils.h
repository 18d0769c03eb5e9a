#pragma once

#include "VelmoraGame/Arena/ArenaProgress.h"

namespace Velmora::Game::ArenaUtils {

/// Starts the fight: takes control from the player, tells a running arena scene that it is left for a retry, fades
/// out unless already faded, cancels an active fight, marks this one active and skips to its scene. Nothing for none.
void GoToArenaScene(const std::shared_ptr<ArenaProgress::ArenaFight>& arena);

} // namespace Velmora::Game::ArenaUtils
