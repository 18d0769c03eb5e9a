#pragma once

#include "Engine/Content/Described.h"
#include "Engine/Graphs/NodeGraph.h"

#include <vector>

// A fight drawn as a graph, for authoring tools only: a start node leads through wave nodes, and each wave lists its
// spawns as a chain of spawn nodes. The game never runs these; an encounter's own waves are what plays.
//
//     "start":  {"type": "StartNode", "next": "first"},
//     "first":  {"type": "WaveNode", "spawns": "north"},
//     "north":  {"type": "SpawnNode", "spawnPoint": "Spawn01", "spawnTest": "Swordsman", "next": "pair"},
//     "pair":   {"type": "MultiSpawnNode", "delay": 2, "spawnPoint": "Spawn02",
//                "spawnTest": [{"howMany": 2, "spawnedUnit": "Thrower"}]}

namespace Velmora::Game {

/// The kinds of the graph's ports: waves chain by sequence ports, spawns by spawn ports.
inline constexpr const char* SequenceConnection = "SequenceConnection";
inline constexpr const char* SpawnConnection = "SpawnConnection";

enum class SpawnPointId { Spawn01 = 0, Spawn02 = 1 };
VELMORA_ENUM(SpawnPointId, Spawn01, Spawn02);

enum class EnemyTypeId { Swordsman = 0, Thrower = 1, Chainball = 2 };
VELMORA_ENUM(EnemyTypeId, Swordsman, Thrower, Chainball);

class NodeCombatAsset final : public NodeGraph {
    VELMORA_DESCRIBED;
};

class StartNode final : public GraphNode {
public:
    OutputPort next{SequenceConnection};

private:
    VELMORA_DESCRIBED;
};

class WaveNode final : public GraphNode {
public:
    InputPort prev{SequenceConnection};
    OutputPort next{SequenceConnection};
    /// The first spawn of the wave.
    OutputPort spawns{SpawnConnection};

private:
    VELMORA_DESCRIBED;
};

/// What every spawn of the chain has: its links, when and where.
class SpawnNodeBase : public GraphNode {
public:
    InputPort previous{SpawnConnection};
    OutputPort next{SpawnConnection};
    float delay = 0;
    SpawnPointId spawnPoint = SpawnPointId::Spawn01;

private:
    VELMORA_DESCRIBED;
};

class SpawnNode final : public SpawnNodeBase {
public:
    EnemyTypeId spawnTest = EnemyTypeId::Swordsman;

private:
    VELMORA_DESCRIBED;
};

struct SpawnTest {
    int howMany = 1;
    EnemyTypeId spawnedUnit = EnemyTypeId::Swordsman;
};

class MultiSpawnNode final : public SpawnNodeBase {
public:
    std::vector<SpawnTest> spawnTest;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game
