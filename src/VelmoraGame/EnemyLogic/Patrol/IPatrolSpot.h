#pragma once

#include "Engine/Core/Math.h"

namespace Velmora::Game {

/// One stop on a patrol route: where to go, and how long to wait there once reached.
class IPatrolSpot {
public:
    virtual ~IPatrolSpot() = default;
    virtual Vec3 PatrolPosition() const = 0;
    /// Seconds to wait at the spot.
    virtual float PauseTime() const = 0;
};

} // namespace Velmora::Game
