#pragma once

#include "Basics/TrackedVariable.h"
#include "Common/Movement/CharacterMovement.h"
#include "RilletTools/Common/Timer.h"
#include "VelmoraGame/PlayerLogic/PlayerConfigs.h"
#include "VelmoraGame/PlayerLogic/States/PlayerActionStateMachine.h"

namespace Velmora::Common {
class IStat;
}

namespace Velmora::Game {

/// The player's run. The movement blends from the starting preset to the target one over the build-up time, the
/// walk animation speeds up with it, and stamina drains per second, faster until the target is reached. Standing
/// still resets the build-up; running out of stamina, or letting go of the button for longer than the tolerance,
/// returns to free move.
class PlayerSprintState final : public PlayerFreeStateBase {
public:
    static constexpr const char* SprintingParameter = "sprinting";
    static constexpr const char* SprintTParameter = "sprint_t";
    static constexpr const char* SprintStartTrigger = "sprint_start";
    /// At or below this own speed the body counts as standing.
    static constexpr float StoppedSpeed = 0.01f;

    void FixedTick() override;
    void Tick() override;
    /// Any action but another sprint: the held button offers the sprint again every frame, and starting over would
    /// stop the body and lose the build-up.
    bool IsActionAllowed(const PlayerActionNodeBase& action, const ActionContext& context) const override;
    /// How far the build-up has come; it keeps growing past 1 while the sprint holds.
    float SprintTime() const override { return TUnclamped(); }

    float TUnclamped() const;
    float T() const;
    bool HitTarget() const { return hitTarget_; }
    bool IsStopped() const { return stopped_; }
    /// The holding rate once the target is reached, else the build-up rate.
    float BaseCostPerSecond() const;
    float CurrentCostPerSecond() const;
    const SprintParameters& Parameters() const { return configs_; }
    const Common::CharacterMovement& Movement() const { return movementMixer_.movement; }

private:
    void Begin() override;
    void End() override;
    void ResetBuildup();
    void RefreshSpeed();
    void Pay();
    void CheckRelease();
    void Finish();
    void OnStoppedChanged(bool wasStopped, bool isStopped);
    void OnHitTargetMovementChanged(bool, bool);

    Common::CharacterMovementMixer movementMixer_;
    SprintParameters configs_;
    const Common::IStat* multiplierStat_ = nullptr;
    Basics::TrackedVariable<bool> stopped_;
    Basics::TrackedVariable<bool> hitTarget_;
    RilletTools::Timer buildupTimer_;
    RilletTools::Timer exitTimer_;
    bool toIdle_ = false;
};

} // namespace Velmora::Game
