/*
 * Turns a hit node of an attack graph into a behaviour-tree node. BuildIndividualNode decides
 * between a plain hit and one paired with a shove, and BuildHit does the building: it walks the
 * step chain, lets each step make its tree nodes, joins them in one Sequence and puts that in the
 * standard attack wrapper. What hangs on "properties" is looked up during the build, so it shapes
 * the tree and is not looked up here again while the attack runs.
 */
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/HitActionNodeBase.h"

#include "Common/NodeGraphs/NodeGraphExtensions.h"
#include "Engine/BehaviourTrees/Composites.h"
#include "Engine/Content/Type.h"
#include "VelmoraGame/EnemyLogic/Attacks/EnemyAttackBTNodes.h"
#include "VelmoraGame/EnemyLogic/Attacks/EnemyAttackGraph.h"
#include "VelmoraGame/EnemyLogic/Attacks/EnemyAttackGraphUtils.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/AttackProperties/AttackPropertyNodeBase.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/Steps/HitActionStepNodeBase.h"

namespace Velmora::Game {

std::shared_ptr<Node> HitActionNodeBase::BuildIndividualNode(EnemyImpl& user, bool isFirst, bool isLast) const {
    // The hit is built twice because the wrapper takes two separate trees: the first gets in
    // range, the second does not.
    if (isFirst && !CheckShoveDisable())
        return EnemyAttackGraphUtils::WrapWithShove(user, BuildHit(user, true, isLast), BuildHit(user, false, isLast));
    // isFirst is passed on as getInRange, so a first hit with the shove disabled still gets in
    // range, while later hits do not.
    return BuildHit(user, isFirst, isLast);
}

std::vector<HitActionStepNodeBase*> HitActionNodeBase::GetStepNodes() const {
    return Common::NodeGraphExtensions::GetPath<HitActionStepNodeBase>(*this, "nextStep", "steps");
}

ExtraStepBehaviours HitActionNodeBase::GetExtraBehaviourNodes() const {
    ExtraStepBehaviours extras;
    for (const auto* node :
         Common::NodeGraphExtensions::GetOutputsEnumerable<ExtraStepBehavioursPropertyNodeBase>(*this, "properties"))
        extras.push_back({node->stepIndex, node});
    return extras;
}

// Only the presence of the marker counts; nothing is read from it.
bool HitActionNodeBase::CheckShoveDisable() const {
    return Common::NodeGraphExtensions::GetOutput<ShoveDisablePropertyNode>(*this, "properties") != nullptr;
}

std::shared_ptr<Node> HitActionNodeBase::BuildHit(EnemyImpl& user, bool getInRange, bool isLast) const {
    const ExtraStepBehaviours extras = GetExtraBehaviourNodes();
    Nodes tasks;
    for (const HitActionStepNodeBase* step : GetStepNodes()) {
        // The last argument is the number of tasks already in the sequence, not the number of
        // steps: if the first step builds 3 nodes, the second is passed 3.
        auto built = step->BuildStepTreeNodes(*this, user, extras, static_cast<int>(tasks.size()));
        tasks.insert(tasks.end(), built.begin(), built.end());
    }
    const auto* graph = dynamic_cast<const EnemyAttackGraph*>(&Graph());
    // Stands in for the range values when the graph is not an EnemyAttackGraph or has no start
    // node. It has to be a named local, since the reference below may bind to it and is used until
    // the return.
    const AttackAssetStartingNode defaults;
    const AttackAssetStartingNode& start = graph && graph->start ? *graph->start : defaults;
    return EnemyAttackBTNodes::WrapWithStandardBehaviour(std::make_shared<Sequence>(std::move(tasks)), user, isLast,
                                                         getInRange, start.range, start.rangeTolerance);
}

// The position is ignored because the shove is the whole attack; just isLast matters.
std::shared_ptr<Node> ShoveActionNode::BuildIndividualNode(EnemyImpl& user, bool /*isFirst*/, bool isLast) const {
    return EnemyAttackBTNodes::ShoveAttack(user, isLast);
}

} // namespace Velmora::Game

namespace Velmora {
using namespace Game;

VELMORA_TYPE(HitActionNodeBase, ActionNodeBase) {
    type.Field("steps", &HitActionNodeBase::steps);
}

VELMORA_TYPE(ShoveActionNode, ActionNodeBase) {}

} // namespace Velmora
