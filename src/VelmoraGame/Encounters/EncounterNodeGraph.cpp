#include "VelmoraGame/Encounters/EncounterNodeGraph.h"

#include "Engine/Content/Type.h"

namespace Velmora {

using Game::MultiSpawnNode;
using Game::NodeCombatAsset;
using Game::SpawnNode;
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

VELMORA_TYPE(SpawnNode, GraphNode) {
    type.Field("previous", &SpawnNode::previous);
    type.Field("next", &SpawnNode::next);
    type.Field("delay", &SpawnNode::delay);
    type.Field("spawnPoint", &SpawnNode::spawnPoint);
    type.Field("spawnTest", &SpawnNode::spawnTest);
}

VELMORA_TYPE(SpawnTest) {
    type.Field("howMany", &SpawnTest::howMany);
    type.Field("spawnedUnit", &SpawnTest::spawnedUnit);
}

VELMORA_TYPE(MultiSpawnNode, GraphNode) {
    type.Field("previous", &MultiSpawnNode::previous);
    type.Field("next", &MultiSpawnNode::next);
    type.Field("delay", &MultiSpawnNode::delay);
    type.Field("spawnPoint", &MultiSpawnNode::spawnPoint);
    type.Field("spawnTest", &MultiSpawnNode::spawnTest);
}

} // namespace Velmora
