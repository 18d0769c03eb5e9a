#pragma once

#include "Engine/Core/Random.h"

/// Chance that only shows: animals, plants, props, flickering lights and idle motion draw from a generator of their
/// own, seeded from the run's seed, so that a bird's pecking or a lamp's flicker never shifts what an enemy decides.
namespace Velmora::Common::AmbientRandom {

RandomSource& Source();

} // namespace Velmora::Common::AmbientRandom
