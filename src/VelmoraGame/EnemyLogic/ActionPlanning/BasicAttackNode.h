#pragma once

#include "Common/NodeGraphs/ValueNodes.h"
#include "VelmoraGame/EnemyLogic/ActionPlanning/PlanningScoreFactor.h"
#include "VelmoraGame/EnemyLogic/Stances/StanceNodes.h"

#include <vector>

namespace Velmora::Game {

class AttackPlan;

/// A planned attack of a stance, with the weights of its standard score factors and its score nodes.
class BasicAttackNode : public GraphNode {
public:
    InputPort input{StanceConnections::BasicAttackConnection};
    OutputPort scores{StanceConnections::ScoreConnection};
    /// Debug switches: a muted plan scores minus infinity, a solo one plus infinity.
    bool mute = false;
    bool solo = false;
    float randomScore = 2.0f / 3;
    float nonRepeatBump = 1.0f / 3;
    float fixedBump = 0;
    const EnemyAttackGraph* attack = nullptr;

    AttackPlan GeneratePlan(EnemyImpl& user) const;
    /// Random, not repeating, fixed, debug, then one per score node in link order.
    std::vector<std::shared_ptr<PlanningScoreFactor>> GenerateScoreFactors(EnemyImpl& user) const;

    /// Minus infinity when muted, plus infinity when solo, else 0.
    class DebugScoreFactors : public PlanningScoreFactor {
    public:
        DebugScoreFactors(EnemyImpl& user, const BasicAttackNode& node)
            : PlanningScoreFactor(user, 1), basicAttackNode(&node) {}
        float GenerateScore() override;

        const BasicAttackNode* basicAttackNode;
    };
};

/// A score node of a planned attack.
class AttackScoreNode : public GraphNode {
public:
    InputPort scores{StanceConnections::ScoreConnection};
    float weight = 1;

    virtual std::shared_ptr<PlanningScoreFactor> GenerateFor(EnemyImpl& user, float weight) const = 0;
    std::shared_ptr<PlanningScoreFactor> GenerateFor(EnemyImpl& user) const { return GenerateFor(user, weight); }
};

/// `upValue` while a condition on the enemy holds, else `downValue`, times the weight. The weight counts twice, as
/// the plan multiplies by it again.
class BooleanConditionAttackScoreNode : public AttackScoreNode {
public:
    OutputPort condition{Common::GenericConnection::Boolean};
    float upValue = 1;
    float downValue = -1;

    using AttackScoreNode::GenerateFor;
    std::shared_ptr<PlanningScoreFactor> GenerateFor(EnemyImpl& user, float weight) const override;

    class BooleanCheckScoreFactor : public PlanningScoreFactor {
    public:
        BooleanCheckScoreFactor(EnemyImpl& user, const BooleanConditionAttackScoreNode& node, float weight,
                                const Common::BooleanNode* condition)
            : PlanningScoreFactor(user, weight), node(&node), ownWeight(weight), condition(condition) {}
        float GenerateScore() override;

        const BooleanConditionAttackScoreNode* node;
        float ownWeight;
        const Common::BooleanNode* condition;
    };

private:
    void Check(LoadContext& context) const override;
};

} // namespace Velmora::Game
