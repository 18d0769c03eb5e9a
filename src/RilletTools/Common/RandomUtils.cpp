#include "RilletTools/Common/RandomUtils.h"

#include "Engine/Core/Engine.h"

namespace Velmora::RilletTools::RandomUtils {

namespace {
// Keeps this generator's numbers apart from the engine's, which starts from the same seed.
constexpr std::uint64_t SeedSalt = 0x7f4a7c159e3779b9ull;

struct LibraryGenerator {
    RandomSource source{Engine::Settings().seed ^ SeedSalt};
};
EngineLocal<LibraryGenerator> generator;
} // namespace

RandomSource& Generator() {
    return generator->source;
}

} // namespace Velmora::RilletTools::RandomUtils
