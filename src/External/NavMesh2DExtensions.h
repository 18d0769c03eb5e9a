#pragma once

#include "Engine/Core/Math.h"

namespace Velmora::External::NavMesh2DExtensions {

/// World units between two samples of the mesh.
inline constexpr float RangeFindStep = 2.0f;

/// How far the walkable mesh reaches from `start` along `direction`, in whole steps: it samples every step until
/// one finds no mesh or the range reaches `intendedRange`, so it may pass `intendedRange` by up to one step.
float FindNavmesh2DRangeInDirection(Vec2 start, Vec2 direction, float intendedRange);

/// The same; true when the range found is more than `minRangeNormalized` of `intendedRange`.
bool TryFindNavmesh2DRangeInDirection(Vec2 start, Vec2 direction, float intendedRange, float& result,
                                      float minRangeNormalized = 0.2f);
inline bool TryFindNavmesh2DRangeInDirection(Vec3 start, Vec2 direction, float intendedRange, float& result,
                                             float minRangeNormalized = 0.2f) {
    return TryFindNavmesh2DRangeInDirection(Vec2(start), direction, intendedRange, result, minRangeNormalized);
}

} // namespace Velmora::External::NavMesh2DExtensions
