/*
 * Builds the behaviour subtree of one action node together with all that follows it. The follow-up
 * layer comes first, then the action, which is wrapped in the interrupt guard and the behaviours
 * decorator and put in sequence with its follow-ups. Building only reads the graph; the active
 * count changes later, while the built trees run.
 */
#include "VelmoraGame/EnemyLogic/Attacks/ActionNodeBase.h"

#include "Common/NodeGraphs/NodeGraphExtensions.h"
#include "Engine/BehaviourTrees/Composites.h"
#include "Engine/Content/Type.h"
#include "VelmoraGame/EnemyLogic/Attacks/ActionBehaviours/ActionBehaviourNodeBase.h"
#include "VelmoraGame/EnemyLogic/Attacks/ActionBehaviours/ActionScorePropertyNodeBase.h"
#include "VelmoraGame/EnemyLogic/Attacks/AttackBlackboardKeys.h"
#include "VelmoraGame/EnemyLogic/Attacks/BTNodes/ActionNodeDecorator.h"
#include "VelmoraGame/EnemyLogic/Attacks/BTNodes/ScoreProviders.h"
#include "VelmoraGame/EnemyLogic/Attacks/EnemyAttackBTNodes.h"
#include "VelmoraGame/EnemyLogic/Attacks/EnemyAttackGraphUtils.h"

namespace Velmora::Game {

using Common::NodeGraphExtensions::GetOutputsArray;

std::shared_ptr<Node> ActionNodeBase::BuildComboNode(EnemyImpl& user, bool isFirst) const {
    std::shared_ptr<Node> nextLayer = EnemyAttackGraphUtils::BuildBTLayer(user, next, false);
    // The action must know whether it is the last of its combo, which is why the next layer is
    // built before it.
    std::shared_ptr<Node> individual = BuildIndividualNode(user, isFirst, nextLayer == nullptr);
    // While an interrupt is raised the action is stopped, or never started, and still counts as done.
    std::shared_ptr<Node> guarded = EnemyAttackBTNodes::WrapWithBlackboardCondition(
        std::move(individual), AttackKeys::AttackInterrupt, Stops::Self, true, true);
    // The decorator goes outside the guard: it clears the interrupt flag before the guard tests
    // it, and it still ends the behaviours when the guard stops the action.
    std::shared_ptr<Node> node = WrapWithBehavioursDecorator(user, std::move(guarded));
    if (!nextLayer)
        return node;
    // The follow-ups stay outside this action's decorator, so its behaviours have ended before the
    // next layer chooses.
    return std::make_shared<Sequence>(Nodes{std::move(node), std::move(nextLayer)});
}

std::shared_ptr<Node> ActionNodeBase::WrapWithBehavioursDecorator(EnemyImpl& user, std::shared_ptr<Node> node) const {
    std::vector<const ActionBehaviourNodeBase*> behaviourNodes;
    for (const ActionBehaviourNodeBase* behaviour : GetOutputsArray<ActionBehaviourNodeBase>(*this, "behaviours"))
        behaviourNodes.push_back(behaviour);
    return std::make_shared<ActionNodeDecorator>(user, *this, std::move(behaviourNodes), std::move(node));
}

std::shared_ptr<IScoreProvider> ActionNodeBase::GenerateScoreProvider(EnemyImpl& user, Node& built) const {
    const auto scoreNodes = GetOutputsArray<ActionScorePropertyNodeBase>(*this, "properties");
    if (scoreNodes.empty())
        return std::make_shared<RandomScoreProvider>(1.0f);
    std::vector<std::shared_ptr<IScoreProvider>> providers;
    for (const ActionScorePropertyNodeBase* scoreNode : scoreNodes)
        providers.push_back(scoreNode->CreateScoreProvider(user, built));
    // Scores add up, so a large negative one works as a veto: -99 for a hit plus a range score of
    // 1 is still -98.
    return std::make_shared<SumScoreProvider>(std::move(providers));
}

void ActionNodeBase::ChangeActiveCount(int delta) const {
    // Running trees hold the graph as const, hence the mutable count. Each +1 needs its -1, or the
    // node keeps showing as active.
    activeCount_ += delta;
    RepaintRequested() = true;
}

bool& ActionNodeBase::RepaintRequested() {
    // One flag serves all graphs; it is handed out by reference so that a view can lower it again.
    static bool requested = false;
    return requested;
}

} // namespace Velmora::Game

namespace Velmora {
using Game::ActionNodeBase;

VELMORA_TYPE(ActionNodeBase, GraphNode) {
    type.Field("previous", &ActionNodeBase::previous);
    type.Field("next", &ActionNodeBase::next);
    type.Field("behaviours", &ActionNodeBase::behaviours);
    type.Field("properties", &ActionNodeBase::properties);
}
} // namespace Velmora
