#pragma once

#include "Common/Movement/Flocking/FlockingSeeker2D.h"
#include "Engine/Core/Math.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/TimedStepComponent.h"
#include "VelmoraGame/EnemyLogic/Attacks/Parameters/Dash/DashParameters.h"

#include <string>
#include <vector>

namespace Velmora::Game {

/// A dash at a moment of the step, aimed by its direction mode. The step does not end before the dash has fired and
/// the steering has reported it over. A counter mid-dash holds the enemy where it was caught until the step ends.
class DashStepComponentBase : public TimedStepComponent {
public:
    DashStepComponentBase(DashDirectionMode directionMode, float normalizedStart, float absoluteFireOffset,
                          bool fireDashIdTrigger)
        : directionMode_(directionMode), normalizedStart_(normalizedStart), absoluteFireOffset_(absoluteFireOffset),
          fireDashIdTrigger_(fireDashIdTrigger) {}

    virtual const DashParametersBase& Parameters() const = 0;

    float NormalizedFireTimeBase() const override { return normalizedStart_; }
    float FireTimeOffset() const override { return absoluteFireOffset_; }
    bool ForceFire() const override { return false; }

    /// Runs the steering's frame step first, so that a dash that ends now is seen now.
    bool LockingStep() override;
    std::optional<float> CalculateDuration() override;
    void Init() override { RefreshDash(); }
    void Freeze() override;
    void Finish() override;

    Vec2 DashDirection() const { return direction_; }
    Vec2 ToTarget() const { return toTarget_; }
    bool DashFinished() const { return finished_; }

protected:
    void RefreshDash();
    void OnFired() override;

private:
    Vec2 GetDirection() const;
    float GetDistance() const;
    void OnDashOver() { finished_ = true; }

    DashDirectionMode directionMode_;
    float normalizedStart_;
    float absoluteFireOffset_;
    bool fireDashIdTrigger_;
    Vec2 direction_{};
    float dashDistance_ = 0;
    Vec2 toTarget_{};
    bool finished_ = false;
    std::optional<Common::FlockingSeeker2D::StopId> freezeStop_;
};

/// A dash with one set of parameters; they belong to the node that built it and outlive the step.
class DashStepComponent : public DashStepComponentBase {
public:
    DashStepComponent(DashDirectionMode directionMode, float normalizedStart, float absoluteFireOffset,
                      bool fireDashIdTrigger, const DashParametersBase* parameters)
        : DashStepComponentBase(directionMode, normalizedStart, absoluteFireOffset, fireDashIdTrigger),
          parameters_(parameters) {}

    const DashParametersBase& Parameters() const override { return *parameters_; }
    void SetParameters(const DashParametersBase* parameters) { parameters_ = parameters; }

private:
    const DashParametersBase* parameters_;
};

/// Chooses its dash by the distance to the target: the first option whose distance lies beyond it, else the last.
class ByDistanceDashStepComponent : public DashStepComponentBase {
public:
    ByDistanceDashStepComponent(DashDirectionMode directionMode, float normalizedStart, float absoluteFireOffset,
                                bool fireDashIdTrigger, std::vector<float> distances,
                                std::vector<const DashParametersBase*> parameterOptions)
        : DashStepComponentBase(directionMode, normalizedStart, absoluteFireOffset, fireDashIdTrigger),
          distances_(std::move(distances)), parameterOptions_(std::move(parameterOptions)) {}

    const DashParametersBase& Parameters() const override { return *chosenParameters_; }
    /// Throws InvalidOperationError without options.
    void Init() override;

private:
    std::vector<float> distances_;
    std::vector<const DashParametersBase*> parameterOptions_;
    const DashParametersBase* chosenParameters_ = nullptr;
};

} // namespace Velmora::Game
