#pragma once

#include "Common/NodeGraphs/GraphContext.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/AnimationStepComponent.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/Steps/ConcreteStepNodeBase.h"
#include "VelmoraGame/EnemyLogic/Attacks/Parameters/Dash/DashParameters.h"

namespace Velmora::Game {

class EnemyAttackPreset;
class EnemyAttackStepLibraryGraph;

/// The preparation: a tell over the whole step, an animation, the aim that locks the attack's direction at a moment
/// of the step, and a dash (or standing still).
class PrepHitStepNode : public ConcreteStepNodeBase {
public:
    bool aimLockEnabled = true;
    float aimLockTimeNormalized = 0.5f;
    AnimationStepComponent::Parameters animation;
    bool dashEnabled = true;
    /// Another component moves the enemy instead: the step builds neither dash nor stand-still.
    bool dashReplaced = false;
    DashDirectionMode dashDirectionMode = DashDirectionMode::Immediate;
    DashParameters dash;
    bool prepVisualsEnabled = true;
    bool isHeavy = false;
    bool disableCritical = false;
    /// Where prep-effects nodes of earlier steps link to borrow this step's minimum duration.
    InputPort propertyRef;

    StepComponentList BuildDefaultComponents() const override;
};

/// The swing: marks the attack as running, plays its animation and lunges along the locked direction.
class SwingHitStepNode : public ConcreteStepNodeBase {
public:
    AnimationStepComponent::Parameters animation;
    bool dashEnabled = true;
    DashDirectionMode dashDirectionMode = DashDirectionMode::FromLockIn;
    DashParameters dash;

    StepComponentList BuildDefaultComponents() const override;
};

class RecoverHitStepNode : public ConcreteStepNodeBase {
public:
    bool animationEnabled = false;
    AnimationStepComponent::Parameters animation;

    StepComponentList BuildDefaultComponents() const override;
};

class EmptyHitStepNode : public ConcreteStepNodeBase {
public:
    bool animationEnabled = true;
    AnimationStepComponent::Parameters animation;

    StepComponentList BuildDefaultComponents() const override;
};

/// A named chain of steps from a step library, expanded in place.
class PresetActionStepNode : public HitActionStepNodeBase, public Common::IIdSetSource {
public:
    const EnemyAttackStepLibraryGraph* library = nullptr;
    std::string id;
    InputPort propertyRef;

    /// Null without a library, or when it has no preset of this id.
    const EnemyAttackPreset* GetAttackPreset() const;
    /// Throws MissingKeyError when the preset is not found.
    std::vector<std::shared_ptr<Node>> BuildStepTreeNodes(const GraphNode& parent, EnemyImpl& user,
                                                          const ExtraStepBehaviours& extraBehaviours,
                                                          int startIndex) const override;
    /// The library's preset ids, for the editor's picker.
    std::vector<std::string> GetIds() const override;
    /// The steps of the preset, counting a nested preset's own. Throws InvalidOperationError when the preset's chain
    /// holds this very node, which would expand without end, and MissingKeyError when the preset is not found.
    int GetPathLengthDebug() const override;
    /// Logs how many steps the preset's chain holds.
    void LengthCheck() const;

private:
    const EnemyAttackPreset& RequirePreset() const;
};

} // namespace Velmora::Game
