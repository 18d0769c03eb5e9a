/*
 * Compiles an attack graph into a runnable behaviour tree and prepares the graph when it is
 * loaded. OnLoaded makes sure a start node exists and gathers its animation ids;
 * GenerateBehaviourTree then builds the layer linked to that node's first port for one enemy. The
 * type descriptions at the end bind content fields to members.
 */
#include "VelmoraGame/EnemyLogic/Attacks/EnemyAttackGraph.h"

#include "Common/Animation/AnimationSetup.h"
#include "Common/NodeGraphs/NodeGraphExtensions.h"
#include "Engine/BehaviourTrees/Composites.h"
#include "Engine/Content/Type.h"
#include "VelmoraGame/EnemyLogic/Attacks/ActionNodeBase.h"
#include "VelmoraGame/EnemyLogic/Attacks/BTNodes/FinishAction.h"
#include "VelmoraGame/EnemyLogic/Attacks/EnemyAttackGraphUtils.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"

namespace Velmora::Game {

using Common::NodeGraphExtensions::GetOutput;

std::shared_ptr<Root> EnemyAttackGraph::GenerateBehaviourTree(EnemyImpl& user) const {
    std::shared_ptr<Node> firstLayer = start ? EnemyAttackGraphUtils::BuildBTLayer(user, start->first, true) : nullptr;
    // BuildBTLayer gives null for a port without links, so a missing start node and an unlinked
    // one end in the same error.
    if (!firstLayer)
        throw ContentError("{}: nothing is linked to the start node's \"first\"", Name());
    auto main = std::make_shared<Sequence>(Velmora::Nodes{std::move(firstLayer), std::make_shared<FinishAction>(user)});
    return std::make_shared<Root>(user.Blackboard, Clock::Shared(), std::move(main));
}

ActionNodeBase* EnemyAttackGraph::firsHit() const {
    if (!start || !start->first.IsConnected())
        return nullptr;
    // Takes the front link alone, however many alternatives there are; the cast gives null if
    // another kind of node sits there.
    return dynamic_cast<ActionNodeBase*>(start->first.Links().front().node);
}

void EnemyAttackGraph::OnLoaded() {
    if (!start)
        start = &Common::NodeGraphExtensions::SetupStartingNode<AttackAssetStartingNode>(*this);
    // Cleared first, so that loading the same graph again does not list its ids twice.
    animationIds.clear();
    if (start->animationsRef)
        for (const auto& entry : start->animationsRef->entries)
            animationIds.push_back(entry.id);
}

void EnemyAttackGraph::Check(LoadContext& context) const {
    if (!start || !start->first.IsConnected())
        context.Report("nothing is linked to the start node's \"first\": the attack cannot run");
}

} // namespace Velmora::Game

namespace Velmora {
using Game::AttackAssetStartingNode;
using Game::EnemyAttackGraph;

VELMORA_TYPE(EnemyAttackGraph, NodeGraph) {
    type.Field("shoveCancel", &EnemyAttackGraph::shoveCancel);
    type.Field("start", &EnemyAttackGraph::start);
}

VELMORA_TYPE(AttackAssetStartingNode, GraphNode) {
    type.Field("first", &AttackAssetStartingNode::first);
    type.Field("range", &AttackAssetStartingNode::range);
    type.Field("rangeTolerance", &AttackAssetStartingNode::rangeTolerance);
    type.Field("animationsRef", &AttackAssetStartingNode::animationsRef);
}
} // namespace Velmora
