#pragma once

#include "Common/NodeGraphs/ValueNodes.h"
#include "Engine/Graphs/NodeGraph.h"
#include "VelmoraGame/EnemyLogic/Attacks/AttackNodeConnections.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/StepComponents.h"

namespace Velmora::Game {

class HitActionStepNodeBase;

/// A node that adds components to the step (or the extra-behaviours property) linked to its "step" port. It builds
/// fresh components for every step it is asked for: components keep per-step state.
class ActionStepComponentNodeBase : public GraphNode {
public:
    InputPort step{AttackNodeConnections::StepComponentConnection};

    virtual StepComponentList BuildComponents() const = 0;
    /// The step on "step", or null.
    HitActionStepNodeBase* GetOwner() const;

private:
    VELMORA_DESCRIBED;
};

/// A component node that builds one component from its authored fields.
class SingleStepComponentNode : public ActionStepComponentNodeBase {
public:
    StepComponentList BuildComponents() const final { return {BuildComponent()}; }
    virtual std::shared_ptr<HitActionStepComponentBase> BuildComponent() const = 0;
};

/// Adds the components of the node on "target" when the condition on "condition" holds at the moment the step is
/// built.
class ConditionalStepComponentNode : public ActionStepComponentNodeBase {
public:
    OutputPort condition{Common::GenericConnection::Boolean};
    OutputPort target{AttackNodeConnections::StepComponentConnection};

    StepComponentList BuildComponents() const override;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game
