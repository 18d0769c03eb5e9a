#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"

#include <memory>
#include <vector>

namespace Velmora::Common {

/// Turns one aim into several directions. Content gives a kind by type: `{"type": "ArcPattern", "points": 5}`.
class IDirectionPattern {
public:
    virtual ~IDirectionPattern() = default;
    virtual std::vector<Vec2> GetDirections(Vec2 direction) const = 0;
    /// center + each direction times `distance`, in the same order.
    std::vector<Vec2> GetPositions(Vec2 center, Vec2 direction, float distance) const;
};

/// A fan of `points` directions spread over `arc` degrees around the aim.
class ArcPattern : public Object, public IDirectionPattern {
public:
    std::vector<Vec2> GetDirections(Vec2 direction) const override;

    int points = 3;
    float arc = 45;
};

/// Turns one aim into several positions.
class IPositionPattern {
public:
    virtual ~IPositionPattern() = default;
    virtual std::vector<Vec2> GetPositions(Vec2 center, Vec2 direction) const = 0;
};

/// The directions of a direction pattern, at one distance from the centre.
class DirectionalPositionPattern : public Object, public IPositionPattern {
public:
    /// Throws MissingObjectError without a direction pattern.
    std::vector<Vec2> GetPositions(Vec2 center, Vec2 direction) const override;

    float distance = 1;
    std::shared_ptr<IDirectionPattern> directionPattern;
};

} // namespace Velmora::Common
