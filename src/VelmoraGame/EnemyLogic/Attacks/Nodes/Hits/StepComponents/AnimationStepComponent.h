#pragma once

#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/HitActionStepComponentBase.h"

#include <string>

namespace Velmora::Game {

/// Plays a clip of the enemy's animation setup during a step, after an optional delay. A waiting animation holds
/// its step until the clip has ended once; a countered enemy's pose freezes where the counter caught it.
class AnimationStepComponent : public HitActionStepComponentBase {
public:
    /// What every step is authored with as its `animation`.
    struct Parameters {
        /// Seconds from the step's start.
        float startDelay = 0;
        bool waitForAnimation = false;
        bool loop = false;
        /// A clip id of the enemy's animation setup; empty plays nothing.
        std::string animation;
    };

    explicit AnimationStepComponent(Parameters parameters) : parameters_(std::move(parameters)) {}

    bool LockingStep() override { return parameters_.waitForAnimation && !isAnimationOver_; }
    std::optional<float> CalculateDuration() override;
    void Init() override;
    void Begin() override;
    void Update() override;
    void Freeze() override;

    bool HasAnimationStarted() const { return hasAnimationStarted_; }
    bool IsAnimationOver() const { return isAnimationOver_; }

private:
    void Play();
    void OnAnimationOver() { isAnimationOver_ = true; }

    Parameters parameters_;
    float duration_ = 0;
    bool isAnimationOver_ = false;
    bool hasAnimationStarted_ = false;
};

} // namespace Velmora::Game
