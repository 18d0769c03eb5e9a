#pragma once

#include "Engine/Graphs/NodeGraph.h"
#include "VelmoraGame/EnemyLogic/Attacks/AttackNodeConnections.h"

namespace Velmora::Game {

class EnemyImpl;

/// Switches something on for the enemy while an action node's subtree runs, and off when it reports. Nodes are shared
/// by every enemy that runs the graph, so all they change lives on the enemy.
class ActionBehaviourNodeBase : public GraphNode {
public:
    InputPort owner{AttackNodeConnections::AttackBehaviourConnection};

    virtual void OnStart(EnemyImpl& user) const = 0;
    /// `wasCancel`: the subtree failed.
    virtual void OnEnd(EnemyImpl& user, bool wasCancel) const = 0;
};

} // namespace Velmora::Game
