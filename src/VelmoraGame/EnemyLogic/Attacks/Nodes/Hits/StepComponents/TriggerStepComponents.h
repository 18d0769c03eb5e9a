#pragma once

#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/TimedStepComponent.h"

#include <string>

namespace Velmora::Game {

/// Fires a named id trigger at a moment of the step, exactly once: at its moment, or when the step ends earlier.
class FireIdTriggerStepComponent : public TimedStepComponent {
public:
    struct Parameters {
        /// A fraction of the step's duration.
        float fireTime = 0;
        std::string id;
        /// A cancelled step fires at once rather than at its end.
        bool fireOnCancel = false;
        /// A blackboard key naming the object whose bus hears the trigger; the enemy's own bus without one.
        std::string targetOverride;
    };

    explicit FireIdTriggerStepComponent(const Parameters& parameters) : parameters_(parameters) {}

    float NormalizedFireTimeBase() const override { return parameters_.fireTime; }
    bool ForceFire() const override { return true; }
    void Cancel() override;

protected:
    void OnFired() override;

private:
    const Parameters& parameters_;
};

/// Marks the swing on the blackboard while it runs, so that the attack no longer turns into a shove.
class FireSwingCallbacksStepComponent : public HitActionStepComponentBase {
public:
    void Begin() override;
    void Finish() override;

private:
    void MarkRunning(bool running);
};

} // namespace Velmora::Game
