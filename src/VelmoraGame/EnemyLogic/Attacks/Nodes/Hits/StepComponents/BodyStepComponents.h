#pragma once

#include "Common/StatVariables/StatModifier.h"
#include "VelmoraGame/Combat/Hitboxes/CounterableHitbox.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/TimedStepComponent.h"

#include <string>

namespace Velmora::Game {

/// Adds a modifier to one of the enemy's stats for the length of its step, keyed by the component.
class StatModifierStepComponent : public HitActionStepComponentBase {
public:
    StatModifierStepComponent(std::string statId, Common::StatModifier modifier)
        : statId_(std::move(statId)), modifier_(modifier) {}

    void Begin() override;
    void Cancel() override { RemoveModifier(); }
    void Finish() override { RemoveModifier(); }

private:
    void RemoveModifier();

    std::string statId_;
    Common::StatModifier modifier_;
};

/// Changes what one of the enemy's attack volumes does, at a moment of the step.
class UpdateHitboxStepComponent : public TimedStepComponent {
public:
    struct Parameters {
        std::string hitboxId;
        /// A fraction of the step's duration.
        float time = 0;
        bool isCritical = false;
        bool updateMaterial = true;
        bool updateHitboxActions = true;
        int hitboxActions = CounterableHitbox::Hit | CounterableHitbox::TakeCounter;
    };

    explicit UpdateHitboxStepComponent(const Parameters& parameters) : parameters_(parameters) {}

    float NormalizedFireTimeBase() const override { return parameters_.time; }
    bool ForceFire() const override { return false; }

protected:
    void OnFired() override;

private:
    const Parameters& parameters_;
};

/// Holds the step through one hit-stop on the first brace against a player hit.
class HitBraceStepComponent : public HitActionStepComponentBase {
public:
    bool LockingStep() override { return isBracing_; }
    void Init() override;
    void Finish() override;

private:
    void OnBraced();
    void OnFreezeOver() { isBracing_ = false; }

    bool didBraceFreeze_ = false;
    bool isBracing_ = false;
};

} // namespace Velmora::Game
