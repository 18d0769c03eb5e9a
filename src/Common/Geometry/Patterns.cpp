/*
 * Turns an aim into a fan of directions, and directions into positions around a centre. A position
 * pattern leaves the choice of directions to the pattern it holds and supplies only the distance.
 */
#include "Common/Geometry/Patterns.h"

#include "Common/Geometry/MathExtensions.h"
#include "Engine/Content/Type.h"

namespace Velmora::Common {

std::vector<Vec2> IDirectionPattern::GetPositions(Vec2 center, Vec2 direction, float distance) const {
    std::vector<Vec2> positions = GetDirections(direction);
    // Directions are not normalised: an aim of length 2 at distance 3 lands 6 from the centre.
    for (Vec2& position : positions)
        position = center + position * distance;
    return positions;
}

std::vector<Vec2> ArcPattern::GetDirections(Vec2 direction) const {
    // The defaults, 3 points over 45 degrees, give -22.5, 0 and 22.5 degrees around the aim.
    return MathExtensions::CreateSpreadPattern(direction, arc, points);
}

std::vector<Vec2> DirectionalPositionPattern::GetPositions(Vec2 center, Vec2 direction) const {
    if (!directionPattern)
        throw MissingObjectError("The position pattern has no direction pattern");
    return directionPattern->GetPositions(center, direction, distance);
}

} // namespace Velmora::Common

namespace Velmora {
using Common::ArcPattern;
using Common::DirectionalPositionPattern;

VELMORA_TYPE(ArcPattern) {
    type.Field("points", &ArcPattern::points);
    type.Field("arc", &ArcPattern::arc);
}
VELMORA_TYPE(DirectionalPositionPattern) {
    type.Field("distance", &DirectionalPositionPattern::distance);
    type.Field("directionPattern", &DirectionalPositionPattern::directionPattern);
}
} // namespace Velmora
