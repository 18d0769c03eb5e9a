#pragma once

#include "Engine/Content/Described.h"

namespace Velmora::Game {

/// Health and energy carried from one scene to the next through a portal, on the Ephemeral board.
struct PlayerStatus {
    int Health = 0;
    float Special = 0;
};

} // namespace Velmora::Game
