/*
 * Picks the achievements out of a graph's nodes and names them for display.
 */
#include "Common/Quests/Achievements.h"

#include "Engine/Content/Type.h"

namespace Velmora::Common {

std::string AchievementNode::DisplayName() const {
    return idGeneral.empty() ? "Achievement" : "Achievement - " + idGeneral;
}

std::vector<AchievementNode*> AchievementSetGraph::GetAchievements() const {
    std::vector<AchievementNode*> achievements;
    // Nodes of other types are skipped. The graph keeps ownership, so the returned pointers are
    // valid only as long as it holds those nodes.
    for (const std::unique_ptr<GraphNode>& node : Nodes())
        if (auto* achievement = dynamic_cast<AchievementNode*>(node.get()))
            achievements.push_back(achievement);
    return achievements;
}

} // namespace Velmora::Common

namespace Velmora {

using Common::AchievementNode;
using Common::AchievementSetGraph;

VELMORA_TYPE(AchievementNode, GraphNode) {
    // The text is the name the field is described by, separate from the C++ member name.
    type.Field("idGeneral", &AchievementNode::idGeneral);
    type.Field("isFinal", &AchievementNode::isFinal);
}

VELMORA_TYPE(AchievementSetGraph, NodeGraph) {}

} // namespace Velmora
