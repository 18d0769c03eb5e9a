#pragma once

#include "Engine/Core/Engine.h"
#include "Engine/Core/Random.h"

#include <cstdint>

namespace Velmora {

/// A generator of its own for one part of the program. Each engine seeds it from the run's seed mixed with `Salt`,
/// so that its numbers never shift the engine's or another part's. Declare it static:
/// `static const SeparateRandom<0x2545f4914f6cdd1dull> ambient;` then `ambient.Source().Range(0, 3)`.
template <std::uint64_t Salt>
class SeparateRandom {
public:
    RandomSource& Source() const { return generator_->source; }

private:
    struct Generator {
        RandomSource source{Engine::Settings().seed ^ Salt};
    };
    EngineLocal<Generator> generator_;
};

} // namespace Velmora
