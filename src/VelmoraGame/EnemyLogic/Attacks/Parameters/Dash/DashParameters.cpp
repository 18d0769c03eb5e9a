/*
 * Works out where an enemy dash goes and how far, from the vector between the enemy and its
 * target, and describes the settings types field by field. Direction and distance come from
 * separate calls that should get the same vector. The direction is not normalised: it scales with
 * the input, so its length says nothing about how far to dash.
 */
#include "VelmoraGame/EnemyLogic/Attacks/Parameters/Dash/DashParameters.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Random.h"

#include <algorithm>

namespace Velmora::Game {
namespace {

/// A quarter turn counter-clockwise.
Vec2 Perpendicular(Vec2 vector) {
    return {-vector.y, vector.x};
}

} // namespace

Vec2 DashParameters::CalculateDirection(Vec2 toTarget) const {
    return direction == Direction::Back ? -toTarget : toTarget;
}

Vec2 DashParametersComplete::CalculateDirection(Vec2 toTarget) const {
    // The random draw happens only when randomising is on, and anew for each call, so two calls
    // with the same input may give different sides.
    const float side = randomizeParallelDirection && Random::Value() > 0.5f ? -1.0f : 1.0f;
    // With toTarget (2, 0) and targetSpaceDirection (1, 1) the result is (2, 2), or (2, -2) when
    // the side is flipped. The part along the way to the target is never flipped.
    return toTarget * targetSpaceDirection.x + side * Perpendicular(toTarget) * targetSpaceDirection.y;
}

// With targetDistance 3 and a border of 1 the band runs from 2 to 4: a distance of 1.5 gives -0.5,
// 6 gives 2, 3.2 gives minDash and 2.5 gives -minDash.
float DashParametersDynamic::SignedDash(Vec2 toTarget) const {
    const float distance = glm::length(toTarget);
    const float nearest = std::max(0.0f, targetDistance - targetDistanceBorder);
    const float farthest = targetDistance + targetDistanceBorder;
    if (distance < nearest)
        return distance - nearest;
    if (distance <= farthest)
        return distance >= targetDistance ? minDash : -minDash;
    return distance - farthest;
}

// The sign is dropped here because CalculateDirection and IsBackwards carry it. Just outside the
// band the gap can be tiny, say 0.1, and is raised to minDash. std::clamp requires that minDash
// does not exceed maxDash.
float DashParametersDynamic::CalculateDistance(Vec2 toTarget) const {
    return std::clamp(std::abs(SignedDash(toTarget)), minDash, maxDash);
}

} // namespace Velmora::Game

namespace Velmora {
using namespace Game;

VELMORA_TYPE(DashParametersBase) {
    type.Field("speed", &DashParametersBase::speed);
    type.Field("useCurve", &DashParametersBase::useCurve);
    type.Field("curve", &DashParametersBase::curve);
    type.Field("multiDashDistanceTracking", &DashParametersBase::multiDashDistanceTracking);
}

VELMORA_TYPE(DashParameters, DashParametersBase) {
    type.Field("distance", &DashParameters::distance);
    type.Field("direction", &DashParameters::direction);
}

VELMORA_TYPE(DashParametersComplete, DashParametersBase) {
    type.Field("distance", &DashParametersComplete::distance);
    type.Field("randomizeParallelDirection", &DashParametersComplete::randomizeParallelDirection);
    type.Field("targetSpaceDirection", &DashParametersComplete::targetSpaceDirection);
}

VELMORA_TYPE(DashParametersDynamic, DashParametersBase) {
    type.Field("targetDistance", &DashParametersDynamic::targetDistance);
    type.Field("targetDistanceBorder", &DashParametersDynamic::targetDistanceBorder);
    type.Field("minDash", &DashParametersDynamic::minDash);
    type.Field("maxDash", &DashParametersDynamic::maxDash);
}

} // namespace Velmora
