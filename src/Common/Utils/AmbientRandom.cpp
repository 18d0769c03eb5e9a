#include "Common/Utils/AmbientRandom.h"

#include "Engine/Core/Engine.h"

namespace Velmora::Common::AmbientRandom {
namespace {
// Keeps these numbers apart from the engine's and the tool library's, which start from the same seed.
constexpr std::uint64_t SeedSalt = 0x2545f4914f6cdd1dull;

struct AmbientGenerator {
    RandomSource source{Engine::Settings().seed ^ SeedSalt};
};
EngineLocal<AmbientGenerator> generator;
} // namespace

RandomSource& Source() {
    return generator->source;
}

} // namespace Velmora::Common::AmbientRandom
