#pragma once

#include "Engine/Core/Random.h"

/// The living world's chance: animals, plants and props draw from a generator of their own, seeded from the run's
/// seed, so that a bird's pecking never shifts what an enemy decides.
namespace Velmora::Game::AmbientRandom {

RandomSource& Source();

} // namespace Velmora::Game::AmbientRandom
