#pragma once

#include "Engine/Core/Component.h"
#include "VelmoraGame/EnemyLogic/Patrol/IPatrolSpot.h"

#include <optional>

namespace Velmora::Game {

/// A stop of a patrol route placed in the scene. It keeps the place where it woke, so a spot placed below the
/// moving enemy stays where it was in the scene.
class PatrolSpot final : public MonoBehaviour, public IPatrolSpot {
public:
    float pauseTime = 0;

    Vec3 PatrolPosition() const override { return startPosition_ ? *startPosition_ : Position(); }
    float PauseTime() const override { return pauseTime; }

private:
    VELMORA_DESCRIBED;
    void Awake() override { startPosition_ = Position(); }

    std::optional<Vec3> startPosition_;
};

} // namespace Velmora::Game
