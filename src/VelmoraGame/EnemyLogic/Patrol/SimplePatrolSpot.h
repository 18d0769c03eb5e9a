#pragma once

#include "Engine/Core/Object.h"
#include "VelmoraGame/EnemyLogic/Patrol/IPatrolSpot.h"

namespace Velmora::Game {

/// A patrol spot that is no scene object: the one stop of an enemy without a route, where it started.
class SimplePatrolSpot final : public Object, public IPatrolSpot {
public:
    SimplePatrolSpot(Vec3 position, float pauseTime) : position_(position), pauseTime_(pauseTime) {}

    Vec3 PatrolPosition() const override { return position_; }
    float PauseTime() const override { return pauseTime_; }

private:
    Vec3 position_;
    float pauseTime_;
};

} // namespace Velmora::Game
