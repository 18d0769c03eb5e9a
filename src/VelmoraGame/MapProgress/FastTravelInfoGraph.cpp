/*
 * Turns the authored station graph into what the fast-travel progress works with.
 * GenerateSceneInfo walks the station nodes that AllInfoNodes filters out and wraps each one in a
 * new FastTravelSceneInfo.
 */
#include "VelmoraGame/MapProgress/FastTravelInfoGraph.h"

#include "Common/Quests/QuestAsset.h"
#include "Engine/Content/Type.h"
#include "VelmoraGame/MapProgress/VelmoraMapProgress.h"

namespace Velmora::Game {

// Nodes of other types are passed over. The graph keeps ownership, so the pointers are valid only
// as long as their nodes.
std::vector<FastTravelSceneInfoNode*> FastTravelInfoGraph::AllInfoNodes() const {
    std::vector<FastTravelSceneInfoNode*> found;
    for (const std::unique_ptr<GraphNode>& node : Nodes())
        if (auto* info = dynamic_cast<FastTravelSceneInfoNode*>(node.get()))
            found.push_back(info);
    return found;
}

std::vector<std::shared_ptr<FastTravelSceneInfo>>
FastTravelInfoGraph::GenerateSceneInfo(VelmoraMapProgressFastTravel& fastTravel) const {
    std::vector<std::shared_ptr<FastTravelSceneInfo>> infos;
    // Each info holds references to its node and to fastTravel, so both must outlive it.
    for (const FastTravelSceneInfoNode* node : AllInfoNodes())
        infos.push_back(std::make_shared<FastTravelSceneInfo>(fastTravel, *node));
    return infos;
}

} // namespace Velmora::Game

namespace Velmora {

using Game::FastTravelInfoGraph;
using Game::FastTravelSceneInfoNode;

VELMORA_TYPE(FastTravelSceneInfoNode, GraphNode) {
    type.Field("scene", &FastTravelSceneInfoNode::scene);
    type.Field("sceneIndex", &FastTravelSceneInfoNode::sceneIndex);
    type.Field("displayName", &FastTravelSceneInfoNode::displayName);
    type.Field("unlockPrice", &FastTravelSceneInfoNode::unlockPrice);
    type.Field("startUnlocked", &FastTravelSceneInfoNode::startUnlocked);
}

// The nodes are not listed here; only the quest is the graph's own field.
VELMORA_TYPE(FastTravelInfoGraph, NodeGraph) {
    type.Field("fastTravelQuest", &FastTravelInfoGraph::fastTravelQuest);
}

} // namespace Velmora
