/*
 * Registers the nodes of the authoring graph with the content system, links included: the ports
 * are fields like the others, and both spawn kinds take theirs, with delay and place, from
 * SpawnNodeBase.
 */
#include "VelmoraGame/Encounters/EncounterNodeGraph.h"

#include "Engine/Content/Type.h"

namespace Velmora {

using Game::MultiSpawnNode;
using Game::NodeCombatAsset;
using Game::SpawnNode;
using Game::SpawnNodeBase;
using Game::SpawnTest;
using Game::StartNode;
using Game::WaveNode;

VELMORA_TYPE(NodeCombatAsset, NodeGraph) {}

VELMORA_TYPE(StartNode, GraphNode) {
    type.Field("next", &StartNode::next);
}

VELMORA_TYPE(WaveNode, GraphNode) {
    type.Field("prev", &WaveNode::prev);
    type.Field("next", &WaveNode::next);
    type.Field("spawns", &WaveNode::spawns);
}

VELMORA_TYPE(SpawnNodeBase, GraphNode) {
    type.Field("previous", &SpawnNodeBase::previous);
    type.Field("next", &SpawnNodeBase::next);
    type.Field("delay", &SpawnNodeBase::delay);
    type.Field("spawnPoint", &SpawnNodeBase::spawnPoint);
}

VELMORA_TYPE(SpawnNode, SpawnNodeBase) {
    type.Field("spawnTest", &SpawnNode::spawnTest);
}

VELMORA_TYPE(SpawnTest) {
    type.Field("howMany", &SpawnTest::howMany);
    type.Field("spawnedUnit", &SpawnTest::spawnedUnit);
}

// Shares the key `spawnTest` with SpawnNode but takes a list of SpawnTest entries, where SpawnNode
// takes a single enemy type.
VELMORA_TYPE(MultiSpawnNode, SpawnNodeBase) {
    type.Field("spawnTest", &MultiSpawnNode::spawnTest);
}

} // namespace Velmora
