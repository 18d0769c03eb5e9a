#pragma once

#include "VelmoraGame/EnemyLogic/StateMachine/EnemyState.h"

namespace Velmora {
class Root;
}

namespace Velmora::Game {

/// Runs one chosen attack as a behaviour tree, and reports the end of it to the stance and, when the queue granted
/// the turn, to the queue. Its attack volumes are live until a counter lands.
class EnemyCombatActionState final : public EnemyState {
public:
    /// `inTurn`: started in a granted turn; `isPlanned`: a planned attack rather than a response.
    EnemyCombatActionState(std::shared_ptr<Root> root, bool inTurn, bool isPlanned);

    bool ShoveDisabled() const override { return CounterHit(); }
    bool AttackHitboxesDisabled() const override { return CounterHit(); }
    void OnAttackHit(ICountererUnit& target) override;
    std::shared_ptr<CounterContext> OnCounteredBy(ICountererUnit& target, bool isCritical) override;
    void OnCombatActionFinished() override;

    const std::shared_ptr<Root>& Tree() const { return root_; }
    bool InTurn() const { return inTurn_; }
    bool IsPlanned() const { return isPlanned_; }

private:
    void Begin() override;
    void End() override;
    bool CounterHit() const;

    std::shared_ptr<Root> root_;
    bool inTurn_;
    bool isPlanned_;
    bool finishedAction_ = false;
};

} // namespace Velmora::Game
