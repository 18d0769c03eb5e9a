#pragma once

#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/Steps/AttackHitStepParameters.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/Steps/HitActionStepNodeBase.h"

namespace Velmora::Game {

/// A step that is one task: its own default components, then those of the component nodes linked on
/// "stepComponents" in link order, then the extra behaviours meant for its index.
class ConcreteStepNodeBase : public HitActionStepNodeBase {
public:
    OutputPort stepComponents{AttackNodeConnections::StepComponentConnection};
    AttackHitStepParameters basicParameters;

    std::vector<std::shared_ptr<Node>> BuildStepTreeNodes(const GraphNode& parent, EnemyImpl& user,
                                                          const ExtraStepBehaviours& extraBehaviours,
                                                          int startIndex) const override;
    virtual StepComponentList BuildDefaultComponents() const { return {}; }
    /// The components of the nodes linked on "stepComponents". Throws InvalidOperationError for a linked node that
    /// is not a component node.
    StepComponentList GetExtraComponents() const;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game
