#pragma once

#include "VelmoraGame/EnemyLogic/StateMachine/EnemyState.h"

namespace Velmora {
class Root;
}

namespace Velmora::Game {

/// One last attack after the defeating counter, for enemy kinds that have one. Endurance hits, staggers and loss of
/// control pass it by.
class FarewellAttackState final : public EnemyState {
public:
    FarewellAttackState(Vec3 direction, bool isCritical);

    bool IsCombatState() const override { return false; }
    bool ShoveDisabled() const override { return true; }
    std::shared_ptr<CounterContext> OnCounteredBy(ICountererUnit& target, bool isCritical) override;
    void OnCombatActionFinished() override;
    void TryStagger(int /*power*/, float /*duration*/) override {}
    void TryKnockback(int /*power*/, Vec2 /*direction*/, float /*distance*/, float /*stunDuration*/,
                      std::optional<float> /*speedOverride*/) override {}
    void OnPlayerHasControlChanged(bool /*hasControl*/) override {}

    Vec3 Direction() const { return direction_; }
    bool IsCritical() const { return isCritical_; }

private:
    void Begin() override;
    void End() override;
    void FireDefeatParticles();

    std::shared_ptr<Root> farewellAttackTree_;
    Vec3 direction_;
    bool isCritical_;
};

} // namespace Velmora::Game
