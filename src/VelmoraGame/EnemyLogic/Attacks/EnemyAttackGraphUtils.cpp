/*
 * Builds a layer of an attack as a scored choice between action nodes, with the end of the action
 * as fallback. An action node supplies both its subtree and the provider that scores it, and the
 * two go into the score selector together. The shove builders place a branch before a regular
 * attack that can interrupt it.
 */
#include "VelmoraGame/EnemyLogic/Attacks/EnemyAttackGraphUtils.h"

#include "Common/NodeGraphs/NodeGraphExtensions.h"
#include "Engine/BehaviourTrees/Composites.h"
#include "Engine/BehaviourTrees/Decorators.h"
#include "VelmoraGame/EnemyLogic/Attacks/ActionNodeBase.h"
#include "VelmoraGame/EnemyLogic/Attacks/AttackBlackboardKeys.h"
#include "VelmoraGame/EnemyLogic/Attacks/BTNodes/FinishAction.h"
#include "VelmoraGame/EnemyLogic/Attacks/BTNodes/NameDecorator.h"
#include "VelmoraGame/EnemyLogic/Attacks/BTNodes/ScoreProviders.h"
#include "VelmoraGame/EnemyLogic/Attacks/BTNodes/ScoreSelectNode.h"
#include "VelmoraGame/EnemyLogic/Attacks/EnemyAttackBTNodes.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"

namespace Velmora::Game::EnemyAttackGraphUtils {

std::shared_ptr<Node> BuildBTLayer(EnemyImpl& user, const GraphPort& port, bool isFirst) {
    if (!port.IsConnected())
        return nullptr;
    Nodes comboNodes;
    std::vector<std::shared_ptr<IScoreProvider>> providers;
    // Each pass adds one entry to both lists, which keeps them the same length and order, as
    // ScoreSelectNode demands.
    for (const ActionNodeBase* action : Common::NodeGraphExtensions::NodesOn<ActionNodeBase>(port)) {
        auto [combo, score] = BuildBTNodeAndScores(user, *action, isFirst);
        comboNodes.push_back(std::move(combo));
        providers.push_back(std::move(score));
    }
    // A requirement of 0 lets a score of exactly 0 qualify and rules out negative ones; if all are
    // negative, the score selector fails and FinishAction runs.
    auto selector = std::make_shared<ScoreSelectNode>(std::move(providers), std::move(comboNodes), 0.0f);
    return std::make_shared<Selector>(Nodes{std::move(selector), std::make_shared<FinishAction>(user)});
}

std::pair<std::shared_ptr<Node>, std::shared_ptr<IScoreProvider>>
BuildBTNodeAndScores(EnemyImpl& user, const ActionNodeBase& node, bool isFirst) {
    // The combo must exist first because the provider is built from it. Moving the pointer
    // afterwards leaves the node where it is, so a reference to it stays valid.
    std::shared_ptr<Node> combo = node.BuildComboNode(user, isFirst);
    std::shared_ptr<IScoreProvider> score = node.GenerateScoreProvider(user, *combo);
    return {std::move(combo), std::move(score)};
}

std::shared_ptr<Node> BuildComboBTNode(EnemyImpl& user, const ActionNodeBase& node) {
    return node.BuildComboNode(user, false);
}

std::shared_ptr<Node> BuildFirstHitBTNode(EnemyImpl& user, const ActionNodeBase& node) {
    return node.BuildComboNode(user, true);
}

std::shared_ptr<Node> WrapWithShove(EnemyImpl& user, std::shared_ptr<Node> regularAttack,
                                    std::shared_ptr<Node> shoveAttack) {
    Ref<EnemyImpl> enemy = user;
    auto shoveCondition = [enemy](const Blackboard& blackboard) {
        return enemy && enemy->HasShoveCondition() && !blackboard.Get<bool>(AttackKeys::IsRunningAttack);
    };
    auto shoveVersion =
        std::make_shared<Sequence>(Nodes{EnemyAttackBTNodes::ShoveAttack(user, false), std::move(shoveAttack)});
    // Order and stop rule work together: as the first child this branch outranks the regular
    // attack, so the condition turning true stops that attack and starts the shove. The
    // running-attack flag in the condition keeps this from happening mid-swing.
    auto guarded = std::make_shared<Condition>(std::function<bool(const Blackboard&)>(shoveCondition),
                                               Stops::LowerPriorityImmediateRestart, std::move(shoveVersion));
    return std::make_shared<Selector>(
        Nodes{std::make_shared<NameDecorator>("Shove Version", std::move(guarded)), std::move(regularAttack)});
}

std::shared_ptr<Node> BuildShovableHitBTNode(EnemyImpl& user, const LegacyHitNode& hit, bool getInRange) {
    // Builds two separate subtrees from one hit, since nodes carry running state and each branch
    // needs its own.
    return WrapWithShove(user, EnemyAttackBTNodes::SimpleHitBTNode(user, hit, {}, false, getInRange),
                         EnemyAttackBTNodes::SimpleHitBTNode(user, hit, {}, false, getInRange));
}

} // namespace Velmora::Game::EnemyAttackGraphUtils
