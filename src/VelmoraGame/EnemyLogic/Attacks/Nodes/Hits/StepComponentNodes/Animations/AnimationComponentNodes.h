#pragma once

#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponentNodes/ActionStepComponentNodeBase.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/AnimationStepComponent.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/TurnWalkAnimationComponent.h"

namespace Velmora::Common {
class AnimationSetup;
}

namespace Velmora::Game {

class PlayAnimationComponentNode : public SingleStepComponentNode {
public:
    AnimationStepComponent::Parameters parameters;

    std::shared_ptr<HitActionStepComponentBase> BuildComponent() const override {
        return std::make_shared<AnimationStepComponent>(parameters);
    }
};

/// Switches the enemy to another animation setup and plays `clipId` from it.
class AnimationSetupChangeNode : public SingleStepComponentNode {
public:
    Common::AnimationSetup* setup = nullptr;
    bool waitForAnimation = true;
    std::string clipId;

    std::shared_ptr<HitActionStepComponentBase> BuildComponent() const override;
    /// The length of `clipId` in `setup` at its speed. Throws MissingKeyError when the setup has no such clip.
    float ClipDuration() const;
};

class TurnWalkAnimationComponentNode : public SingleStepComponentNode {
public:
    TurnWalkAnimationComponent::Parameters parameters;

    std::shared_ptr<HitActionStepComponentBase> BuildComponent() const override {
        return std::make_shared<TurnWalkAnimationComponent>(parameters);
    }
};

} // namespace Velmora::Game
