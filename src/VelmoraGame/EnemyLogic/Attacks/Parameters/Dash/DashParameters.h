#pragma once

#include "Engine/Content/Described.h"
#include "Engine/Core/Curve.h"
#include "Engine/Core/Math.h"

#include <limits>

namespace Velmora::Game {

/// Where a dash aims: at the target at the moment of use, along the step's locked direction, or along the direction
/// of the counter that interrupted the enemy.
enum class DashDirectionMode { Immediate, FromLockIn, FromHitDirection };
VELMORA_ENUM(DashDirectionMode, Immediate, FromLockIn, FromHitDirection);

/// How an enemy dash goes, given the vector to its target (direction times distance).
struct DashParametersBase {
    virtual ~DashParametersBase() = default;

    /// World units per second.
    float speed = 1.5f;
    bool useCurve = false;
    /// Position along the dash over its normalised time.
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
    /// The dash's distance is taken off "attack-dist", so that the attack's next dash covers only what remains.
    bool multiDashDistanceTracking = false;

    const AnimationCurve* Curve() const { return useCurve ? &curve : nullptr; }

    /// Only the direction of the result matters.
    virtual Vec2 CalculateDirection(Vec2 toTarget) const = 0;
    virtual float CalculateDistance(Vec2 toTarget) const = 0;
    virtual bool IsBackwards(Vec2 toTarget) const = 0;
};

/// A fixed distance towards the target or away from it.
struct DashParameters : DashParametersBase {
    enum class Direction { Forward, Back };

    float distance = 1.5f;
    Direction direction = Direction::Forward;

    Vec2 CalculateDirection(Vec2 toTarget) const override;
    float CalculateDistance(Vec2) const override { return distance; }
    bool IsBackwards(Vec2) const override { return direction == Direction::Back; }
};
VELMORA_ENUM(DashParameters::Direction, Forward, Back);

/// A fixed distance in the target's frame: x along the way to the target, y to its left.
struct DashParametersComplete : DashParametersBase {
    float distance = 1.5f;
    /// Dash to the right instead, half of the time.
    bool randomizeParallelDirection = false;
    Vec2 targetSpaceDirection{1, 0};

    Vec2 CalculateDirection(Vec2 toTarget) const override;
    float CalculateDistance(Vec2) const override { return distance; }
    bool IsBackwards(Vec2) const override { return targetSpaceDirection.x < 0; }
};

/// Keeps the enemy at `targetDistance` from its target, within a band of +-`targetDistanceBorder`; inside the band
/// it nudges by `minDash` towards the ideal distance.
struct DashParametersDynamic : DashParametersBase {
    float targetDistance = 1.5f;
    float targetDistanceBorder = 0;
    float minDash = 0;
    float maxDash = std::numeric_limits<float>::infinity();

    /// Positive towards the target, negative away from it.
    float SignedDash(Vec2 toTarget) const;

    Vec2 CalculateDirection(Vec2 toTarget) const override { return toTarget * SignedDash(toTarget); }
    float CalculateDistance(Vec2 toTarget) const override;
    bool IsBackwards(Vec2 toTarget) const override { return SignedDash(toTarget) < 0; }
};

} // namespace Velmora::Game
