#pragma once

#include "Common/Timers/Stopwatch.h"
#include "VelmoraGame/EnemyLogic/StateMachine/EnemyState.h"

namespace Velmora::Game {

/// The defeat: the enemy leaves combat, raises its defeat, plays its reaction and the disarm effects, then flees.
class EnemyDefeatedState final : public EnemyState {
public:
    EnemyDefeatedState(Vec3 direction, bool wasCritical, bool performImpact);

    bool LockDirection() const override { return true; }
    bool IsCombatState() const override { return false; }
    void Update() override;
    void OnCombatActionFinished() override;
    /// Refused with a warning.
    void Defeat() override;
    void DoDialogueMoveTo(Vec3 target, Callback<bool> callback, std::optional<float> speed, bool flip,
                          std::string animation) override;
    void OnObjectDestroy() override;
    void OnPlayerHasControlChanged(bool /*hasControl*/) override {}
    void OnMoveStateChanged() override {}

    Vec3 Direction() const { return direction_; }
    bool WasCritical() const { return wasCritical_; }
    bool PerformImpact() const { return performImpact_; }
    /// The reaction played: the perfect one after a critical defeat.
    const std::string& ReactAnimation() const;
    /// Outside roguelike mode the flight waits for the reaction to end.
    bool AwaitReact() const;
    /// Seconds between the end of the reaction and the flight.
    float FleeDelay() const;

private:
    void Begin() override;
    void End() override {}
    void PerformStandardDefeat();
    void OnReactAnimationFinished();
    void ExitToFlee();
    /// The disarm particles and a push along the defeat's direction.
    void PerformDefeatEffects();
    void FireDefeatStartEffects(std::optional<Vec3> positionOverride);
    void FireChainBreakEffects();

    Common::Stopwatch fleeTimer_ = Common::Stopwatch::CreateStopped();
    Vec3 direction_;
    bool wasCritical_;
    bool performImpact_;
};

} // namespace Velmora::Game
