#pragma once

#include "Engine/Graphs/NodeGraph.h"

namespace Velmora::Game {

/// One stance of an enemy, authored as a graph and instantiated whenever the enemy enters it.
// TODO(stances): health, cooldowns, disarm particles, responses and plans.
class EnemyStanceAsset : public NodeGraph {
public:
    /// Compared across the enemies in combat by the AI rules.
    int priorityRank = 1;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game
