#pragma once

#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/HitActionStepComponentBase.h"

namespace Velmora::Game {

class AnimationSetupChangeNode;

/// Switches the enemy to another set of clips and plays one of them; it may set the step's duration but never holds
/// the step.
class AnimationSetupChangeComponent : public HitActionStepComponentBase {
public:
    explicit AnimationSetupChangeComponent(const AnimationSetupChangeNode& node) : node_(node) {}

    std::optional<float> CalculateDuration() override;
    /// Throws MissingKeyError when the setup holds no clip of the node's id.
    void Init() override;
    void Begin() override;
    void Freeze() override;

    bool IsAnimationOver() const { return isAnimationOver_; }

private:
    void OnAnimationOver() { isAnimationOver_ = true; }

    const AnimationSetupChangeNode& node_;
    float duration_ = 0;
    bool isAnimationOver_ = false;
};

} // namespace Velmora::Game
