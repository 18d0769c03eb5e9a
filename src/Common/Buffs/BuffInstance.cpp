/*
 * Computes time left afresh on each call from duration and elapsed time.
 */
#include "Common/Buffs/BuffInstance.h"

#include "Engine/Core/Math.h"

namespace Velmora::Common {

float BuffInstance::RemainingTime() const {
    return Duration().value_or(Infinity) - timeActive_.ElapsedSeconds();
}

} // namespace Velmora::Common
