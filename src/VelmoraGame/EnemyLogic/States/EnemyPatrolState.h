#pragma once

#include "Engine/Core/SceneObject.h"
#include "RilletTools/Common/Timer.h"
#include "VelmoraGame/EnemyLogic/StateMachine/EnemyState.h"

namespace Velmora::Game {

class IPatrolSpot;

/// Walks the enemy's patrol route until a valid target comes into range. After the configured delay it heads for
/// the closest spot, waits there for the spot's pause time, and goes on to the next in route order, wrapping round.
/// A route of one spot is stationary: the enemy keeps heading for it and never counts it as reached.
class EnemyPatrolState final : public EnemyState {
public:
    void Update() override;
    void OnTargetUpdated() override;
    void OnPlayerHasControlChanged(bool hasControl) override;

    int PatrolIndex() const { return patrolIndex_; }
    bool Patrolling() const { return patrolling_; }
    bool Reached() const { return reached_; }

private:
    void Begin() override;
    void End() override;
    int ClosestSpotIndex() const;
    IPatrolSpot& CurrentSpot() const;
    void HeadForCurrentSpot();
    void PointSeekerAtTarget();
    void SetSeekerTarget(const Ref<SceneObject>& target);

    RilletTools::Timer timer_;
    bool patrolling_ = false;
    int patrolIndex_ = 0;
    /// How close the enemy must come for a spot to count as reached.
    float reachDistance_ = 0.1f;
    bool reached_ = false;
};

} // namespace Velmora::Game
