/*
 * Walks outward from a point in fixed steps, probing the navigation mesh, and can compare the
 * distance reached with a wanted share of the range.
 */
#include "External/NavMesh2DExtensions.h"

#include "Engine/Navigation/Navigation.h"

namespace Velmora::External::NavMesh2DExtensions {

namespace {
constexpr float SampleRadius = 1.0f;
}

float FindNavmesh2DRangeInDirection(Vec2 start, Vec2 direction, float intendedRange) {
    direction = Normalized(direction);
    float range = 0;
    while (range < intendedRange) {
        // The start itself is not probed. For a range of 5 the probes are at 2, 4 and 6: a miss at
        // 6 returns 4, no miss returns 6.
        range += RangeFindStep;
        if (!Navigation::SamplePosition(start + direction * range, SampleRadius))
            return range - RangeFindStep;
    }
    return range;
}

bool TryFindNavmesh2DRangeInDirection(Vec2 start, Vec2 direction, float intendedRange, float& result,
                                      float minRangeNormalized) {
    result = FindNavmesh2DRangeInDirection(start, direction, intendedRange);
    return result / intendedRange > minRangeNormalized;
}

} // namespace Velmora::External::NavMesh2DExtensions
