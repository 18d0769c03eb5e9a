#pragma once

#include "Engine/Graphs/NodeGraph.h"
#include "VelmoraGame/EnemyLogic/Attacks/AttackNodeConnections.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/StepComponents.h"

namespace Velmora::Game {

/// A node that hangs off an attack node's (or a preset's) "properties" port and tells the attack how to build.
class AttackPropertyNodeBase : public GraphNode {
public:
    InputPort owner{AttackNodeConnections::AttackPropertyConnection};

private:
    VELMORA_DESCRIBED;
};

/// Adds the components of its component nodes to the step at `stepIndex` among the attack's steps.
class ExtraStepBehavioursPropertyNodeBase : public AttackPropertyNodeBase {
public:
    int stepIndex = 0;
    OutputPort stepComponents{AttackNodeConnections::StepComponentConnection};

    /// Every linked component node's components, in link order; fresh on every call.
    StepComponentList BuildComponents() const;

private:
    VELMORA_DESCRIBED;
};

/// The first attack of a graph that carries it never turns into a shove.
class ShoveDisablePropertyNode : public AttackPropertyNodeBase {};

} // namespace Velmora::Game
