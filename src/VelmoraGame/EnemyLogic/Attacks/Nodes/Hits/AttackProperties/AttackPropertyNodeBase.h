#pragma once

#include "Engine/Graphs/NodeGraph.h"
#include "VelmoraGame/EnemyLogic/Attacks/AttackNodeConnections.h"

namespace Velmora::Game {

/// A node on an action node's or a preset's "properties" port: scores, extra step behaviours, markers.
class AttackPropertyNodeBase : public GraphNode {
public:
    InputPort owner{AttackNodeConnections::AttackPropertyConnection};
};

} // namespace Velmora::Game
