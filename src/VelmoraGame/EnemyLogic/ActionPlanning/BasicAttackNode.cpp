/*
 * Turns authored attack nodes into plans that score an attack for one enemy. A plan takes the
 * attack graph and a list of factors, built from the node's own weights and its linked score
 * nodes. Condition factors borrow the stance graph while they score, setting the enemy's AI
 * context on it and clearing it afterwards. The debug and condition factors hold plain pointers to
 * their nodes, so the graph must outlive the plans.
 */
#include "VelmoraGame/EnemyLogic/ActionPlanning/BasicAttackNode.h"

#include "Common/NodeGraphs/NodeGraphExtensions.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Math.h"
#include "VelmoraGame/EnemyLogic/AIRules/EnemyAIContext.h"
#include "VelmoraGame/EnemyLogic/ActionPlanning/AttackPlan.h"
#include "VelmoraGame/EnemyLogic/Attacks/EnemyAttackGraph.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"
#include "VelmoraGame/EnemyLogic/Stances/EnemyStanceAsset.h"

namespace Velmora::Game {

using Common::NodeGraphExtensions::GetOutput;
using Common::NodeGraphExtensions::GetOutputsArray;

AttackPlan BasicAttackNode::GeneratePlan(EnemyImpl& user) const {
    return AttackPlan(attack, GenerateScoreFactors(user), user);
}

std::vector<std::shared_ptr<PlanningScoreFactor>> BasicAttackNode::GenerateScoreFactors(EnemyImpl& user) const {
    std::vector<std::shared_ptr<PlanningScoreFactor>> factors{
        PlanningScoreFactorDescription::Random(randomScore).Generate(user),
        PlanningScoreFactorDescription::NotRepeating(nonRepeatBump).Generate(user),
        PlanningScoreFactorDescription::Fixed(fixedBump).Generate(user),
        std::make_shared<DebugScoreFactors>(user, *this)};
    for (const AttackScoreNode* scoreNode : GetOutputsArray<AttackScoreNode>(*this, "scores"))
        factors.push_back(scoreNode->GenerateFor(user));
    return factors;
}

// Mute is tested first and wins when both switches are on. The factor's weight is 1, so the
// infinity reaches the sum unchanged and outweighs any finite factors.
float BasicAttackNode::DebugScoreFactors::GenerateScore() {
    if (basicAttackNode->mute)
        return -Infinity;
    return basicAttackNode->solo ? Infinity : 0.0f;
}

// The condition link is looked up once, when the factor is built, and not at each scoring.
std::shared_ptr<PlanningScoreFactor> BooleanConditionAttackScoreNode::GenerateFor(EnemyImpl& user, float weight) const {
    return std::make_shared<BooleanCheckScoreFactor>(user, *this, weight,
                                                     GetOutput<Common::BooleanNode>(*this, "condition"));
}

float BooleanConditionAttackScoreNode::BooleanCheckScoreFactor::GenerateScore() {
    // Without a condition the node is a content mistake, reported by the check; it then scores as false.
    bool holds = false;
    if (condition) {
        // The cast is unchecked and relies on the node belonging to a stance graph, which Check
        // tests at load.
        const auto& stance = static_cast<const EnemyStanceAsset&>(node->Graph());
        // Clears the context on every way out, also when GetValue throws. Otherwise the graph
        // would go on pointing at this enemy's context after the scoring.
        struct ClearContext {
            const EnemyStanceAsset& stance;
            ~ClearContext() { stance.SetContext(nullptr); }
        } clear{stance};
        stance.SetContext(user->AIContext.get());
        holds = condition->GetValue();
    }
    // With weight 2 and the default values, a condition that holds gives 1 * 2 = 2 here, and
    // Score() makes it 4; one that fails ends at -4.
    return (holds ? node->upValue : node->downValue) * ownWeight;
}

void BooleanConditionAttackScoreNode::Check(LoadContext& context) const {
    if (!condition.IsConnected())
        context.Report(fmt::format("the score \"{}\" has no condition and always scores as false", Name()));
    if (!dynamic_cast<const EnemyStanceAsset*>(&Graph()))
        context.Report(fmt::format("the score \"{}\" belongs in a stance graph", Name()));
}

} // namespace Velmora::Game

namespace Velmora {
using Game::AttackScoreNode;
using Game::BasicAttackNode;
using Game::BooleanConditionAttackScoreNode;

VELMORA_TYPE(BasicAttackNode, GraphNode) {
    type.Field("input", &BasicAttackNode::input);
    type.Field("scores", &BasicAttackNode::scores);
    type.Field("mute", &BasicAttackNode::mute);
    type.Field("solo", &BasicAttackNode::solo);
    type.Field("randomScore", &BasicAttackNode::randomScore);
    type.Field("nonRepeatBump", &BasicAttackNode::nonRepeatBump);
    type.Field("fixedBump", &BasicAttackNode::fixedBump);
    type.Field("attack", &BasicAttackNode::attack);
}

VELMORA_TYPE(AttackScoreNode, GraphNode) {
    type.Field("scores", &AttackScoreNode::scores);
    type.Field("weight", &AttackScoreNode::weight);
}

VELMORA_TYPE(BooleanConditionAttackScoreNode, AttackScoreNode) {
    type.Field("condition", &BooleanConditionAttackScoreNode::condition);
    type.Field("upValue", &BooleanConditionAttackScoreNode::upValue);
    type.Field("downValue", &BooleanConditionAttackScoreNode::downValue);
}
} // namespace Velmora
