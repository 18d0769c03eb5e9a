/*
 * Tests a set of action flags against a parameter, either for equality or for containment.
 */
#include "VelmoraGame/EnemyLogic/Attacks/AttackStepLibrary/HitboxPropertyCheck.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"

namespace Velmora::Game {

bool HitboxPropertyCheck::Perform(std::int32_t flags) const {
    switch (comparison) {
    case Comparison::AllMatch:
        return flags == parameter;
    case Comparison::Contains:
        // Flags 3 contain parameter 2 but do not equal it. Parameter 0 is contained in any flags.
        return (flags & parameter) == parameter;
    }
    throw OutOfRangeError("No hitbox comparison {}", static_cast<int>(comparison));
}

} // namespace Velmora::Game

namespace Velmora {
using Game::HitboxPropertyCheck;

VELMORA_TYPE(HitboxPropertyCheck) {
    type.Field("parameter", &HitboxPropertyCheck::parameter);
    type.Field("comparison", &HitboxPropertyCheck::comparison);
}
} // namespace Velmora
