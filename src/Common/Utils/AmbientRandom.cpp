#include "Common/Utils/AmbientRandom.h"

#include "Engine/Core/SeparateRandom.h"

namespace Velmora::Common::AmbientRandom {
namespace {
// Keeps these numbers apart from the engine's and the tool library's, which start from the same seed.
const SeparateRandom<0x2545f4914f6cdd1dull> generator;
} // namespace

RandomSource& Source() {
    return generator.Source();
}

} // namespace Velmora::Common::AmbientRandom
