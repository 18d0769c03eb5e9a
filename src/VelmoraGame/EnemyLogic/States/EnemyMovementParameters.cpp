/*
 * Registers the arrival and flee parameters with the content type system, pairing a field name
 * with a member pointer for each value. A member added to either struct needs a line of its own
 * here to be part of that description.
 */
#include "VelmoraGame/EnemyLogic/States/EnemyMovementParameters.h"

#include "Engine/Content/Type.h"

namespace Velmora {
using Game::ArriveParameters;
using Game::FleeParameters;

VELMORA_TYPE(ArriveParameters) {
    type.Field("distance", &ArriveParameters::distance);
    type.Field("duration", &ArriveParameters::duration);
}

// The strings are independent of the C++ names: renaming a member and its pointer leaves the
// registered name unchanged until the string is edited too.
VELMORA_TYPE(FleeParameters) {
    type.Field("fleeEnabled", &FleeParameters::fleeEnabled);
    type.Field("invertReactDirection", &FleeParameters::invertReactDirection);
    type.Field("critSpeed", &FleeParameters::critSpeed);
    type.Field("normalSpeed", &FleeParameters::normalSpeed);
    type.Field("flashDelay", &FleeParameters::flashDelay);
    type.Field("rogueFade", &FleeParameters::rogueFade);
    type.Field("flashPeriod", &FleeParameters::flashPeriod);
    type.Field("flashDecay", &FleeParameters::flashDecay);
    type.Field("alphaUp", &FleeParameters::alphaUp);
    type.Field("alphaDown", &FleeParameters::alphaDown);
    type.Field("fleeDelay", &FleeParameters::fleeDelay);
    type.Field("particleDelay", &FleeParameters::particleDelay);
    type.Field("animationPerfect", &FleeParameters::animationPerfect);
    type.Field("animationRegular", &FleeParameters::animationRegular);
}
} // namespace Velmora
