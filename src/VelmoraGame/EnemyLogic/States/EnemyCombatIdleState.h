#pragma once

#include "VelmoraGame/EnemyLogic/StateMachine/EnemyState.h"

namespace Velmora {
class Root;
}

namespace Velmora::Game {

class EnemyStanceInstance;

/// The enemy follows its target and decides each frame whether to answer with a response or a planned attack,
/// waiting for a turn of its action queue when its stance asks for one.
class EnemyCombatIdleState final : public EnemyState {
public:
    void Update() override;
    void OnTargetUpdated() override;
    /// It has a target closer than the configured response range.
    bool IsInResponseRange() const;
    /// It has a target closer than the configured plan range.
    bool IsInPlanRange() const;

private:
    void Begin() override;
    void End() override;
    void Decide();
    void ChoosePlannedAction();
    float DistanceToTarget() const;

    bool isPlanned_ = false;
    std::shared_ptr<EnemyStanceInstance> stance_;
    std::shared_ptr<Root> action_;
    bool isInTurn_ = false;
    bool leavingForPlannedAction_ = false;
};

} // namespace Velmora::Game
