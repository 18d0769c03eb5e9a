/*
 * Applies one modifier to a stat's running value and describes its fields.
 */
#include "Common/StatVariables/StatModifier.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"

namespace Velmora::Common {

float StatModifier::ApplyTo(float running) const {
    // With value 2 and running 10: Add gives 12, Multiply 20, and Override 2, discarding what
    // earlier modifiers did.
    switch (mode) {
    case Mode::Add:
        return value + running;
    case Mode::Multiply:
        return value * running;
    case Mode::Override:
        return value;
    }
    // Reached when mode holds a number that names no enumerator.
    throw OutOfRangeError("Stat modifier mode {} is out of range", static_cast<std::int32_t>(mode));
}

} // namespace Velmora::Common

namespace Velmora {
using Common::StatModifier;

VELMORA_TYPE(StatModifier) {
    type.Field("mode", &StatModifier::mode);
    type.Field("priority", &StatModifier::priority);
    type.Field("value", &StatModifier::value);
}
} // namespace Velmora
