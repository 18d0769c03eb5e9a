#include "RilletTools/Common/RandomUtils.h"

#include "Engine/Core/SeparateRandom.h"

namespace Velmora::RilletTools::RandomUtils {

namespace {
// Keeps this generator's numbers apart from the engine's, which starts from the same seed.
const SeparateRandom<0x7f4a7c159e3779b9ull> generator;
} // namespace

RandomSource& Generator() {
    return generator.Source();
}

} // namespace Velmora::RilletTools::RandomUtils
