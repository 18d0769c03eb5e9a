#pragma once

#include "Common/NodeGraphs/GraphContext.h"
#include "Engine/Graphs/NodeGraph.h"
#include "VelmoraGame/EnemyLogic/Attacks/AttackNodeConnections.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmora {
class Root;
}

namespace Velmora::Common {
class AnimationSetup;
}

namespace Velmora::Game {

class ActionNodeBase;
class EnemyImpl;

/// Where an attack begins: the first layer of action nodes and the range at which its first hit starts.
class AttackAssetStartingNode : public GraphNode {
public:
    OutputPort first{AttackNodeConnections::AttackConnection};
    /// Distance to the target at which the first hit starts.
    float range = 3;
    float rangeTolerance = 0.2f;
    /// The clips its steps may name.
    const Common::AnimationSetup* animationsRef = nullptr;
};

/// An enemy attack: layers of action nodes (hits, shoves), each optionally followed by a layer of alternatives.
/// Every time an enemy chooses it, it is compiled afresh into a behaviour tree on the enemy's blackboard:
///
///     "start": {"type": "AttackAssetStartingNode", "first": ["slash"], "range": 2.5},
///     "slash": {"type": "HitActionNode", "steps": "prep", "next": ["again", "rest"]},
class EnemyAttackGraph : public NodeGraph, public Common::IIdSetSource {
public:
    /// Authored; nothing reads it.
    bool shoveCancel = false;
    AttackAssetStartingNode* start = nullptr;
    /// The ids of the start node's animation setup.
    std::vector<std::string> animationIds;

    /// A new tree for the enemy: the first layer, then the action's end.
    std::shared_ptr<Root> GenerateBehaviourTree(EnemyImpl& user) const;
    /// The action node on the first link of the start node's "first" port; null when there is none.
    ActionNodeBase* firsHit() const;

    std::vector<std::string> GetIds() const override { return animationIds; }

private:
    VELMORA_DESCRIBED;
    void OnLoaded() override;
    void Check(LoadContext& context) const override;
};

} // namespace Velmora::Game
