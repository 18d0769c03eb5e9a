#pragma once

#include "Engine/Graphs/NodeGraph.h"
#include "VelmoraGame/EnemyLogic/Attacks/AttackNodeConnections.h"

namespace Velmora::Game {

/// A node on an action node's or a preset's "properties" port: scores, extra step behaviours, markers.
class AttackPropertyNodeBase : public GraphNode {
public:
    InputPort owner{AttackNodeConnections::AttackPropertyConnection};
};

/// The first attack of a graph that carries it never turns into a shove.
class ShoveDisablePropertyNode : public AttackPropertyNodeBase {};

} // namespace Velmora::Game
