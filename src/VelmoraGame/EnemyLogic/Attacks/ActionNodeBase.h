#pragma once

#include "Engine/Graphs/NodeGraph.h"
#include "VelmoraGame/EnemyLogic/Attacks/AttackNodeConnections.h"

#include <memory>

namespace Velmora {
class Node;
}

namespace Velmora::Game {

class EnemyImpl;
class IScoreProvider;

/// An action of an attack graph: a hit or a shove, with the behaviours that run alongside it, the properties that
/// score it against its alternatives, and an optional layer of follow-ups.
class ActionNodeBase : public GraphNode {
public:
    InputPort previous{AttackNodeConnections::AttackConnection};
    /// The follow-up layer.
    OutputPort next{AttackNodeConnections::AttackConnection};
    OutputPort behaviours{AttackNodeConnections::AttackBehaviourConnection};
    OutputPort properties{AttackNodeConnections::AttackPropertyConnection};

    /// The subtree of this action alone.
    virtual std::shared_ptr<Node> BuildIndividualNode(EnemyImpl& user, bool isFirst, bool isLast) const = 0;
    /// This action with its behaviours, its interrupt guard and its follow-up layer.
    virtual std::shared_ptr<Node> BuildComboNode(EnemyImpl& user, bool isFirst) const;

    /// An ActionNodeDecorator over `node` with the behaviour nodes on "behaviours", in link order.
    std::shared_ptr<Node> WrapWithBehavioursDecorator(EnemyImpl& user, std::shared_ptr<Node> node) const;
    /// The sum of the score properties on "properties", or a random score up to 1 when there are none.
    std::shared_ptr<IScoreProvider> GenerateScoreProvider(EnemyImpl& user, Node& built) const;

    /// How many running tree nodes were built from this node, over every enemy that shares the graph.
    int ActiveCount() const { return activeCount_; }
    void ChangeActiveCount(int delta) const;
    /// Raised whenever an action node's active count changes, for graph views to repaint.
    static bool& RepaintRequested();

private:
    mutable int activeCount_ = 0;
};

} // namespace Velmora::Game
