#pragma once

#include "Engine/Graphs/NodeGraph.h"
#include "VelmoraGame/EnemyLogic/Attacks/AttackNodeConnections.h"
#include "VelmoraGame/EnemyLogic/Attacks/AttackStepLibrary/ExtraStepBehavioursPropertyNodeBase.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/StepComponents.h"

#include <memory>
#include <vector>

namespace Velmora {
class Node;
}

namespace Velmora::Game {

class EnemyImpl;

/// A step of an attack in its graph: it links from the attack (or the step before) on "attack" and to the step that
/// follows on "nextStep", and builds the behaviour-tree tasks that run it.
class HitActionStepNodeBase : public GraphNode {
public:
    InputPort attack{AttackNodeConnections::AttackStepConnection};
    OutputPort nextStep{AttackNodeConnections::AttackStepConnection};

    /// `startIndex` is the position of this step's first task among the attack's step tasks; `parent` is the attack
    /// node the steps are built for.
    virtual std::vector<std::shared_ptr<Node>> BuildStepTreeNodes(const GraphNode& parent, EnemyImpl& user,
                                                                  const ExtraStepBehaviours& extraBehaviours,
                                                                  int startIndex) const = 0;
    /// The step linked on "nextStep", or null.
    HitActionStepNodeBase* GetNext() const;
    /// How many steps this one stands for, for authors to check a chain.
    virtual int GetPathLengthDebug() const { return 1; }

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game
