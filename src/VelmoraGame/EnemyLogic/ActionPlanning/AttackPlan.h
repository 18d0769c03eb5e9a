#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Velmora {
class Root;
}

namespace Velmora::Game {

class EnemyAttackGraph;
class EnemyImpl;
class PlanningScoreFactor;

/// One planned attack of a stance for one enemy: the attack graph and what scores it.
class AttackPlan {
public:
    AttackPlan(const EnemyAttackGraph* attack, std::vector<std::shared_ptr<PlanningScoreFactor>> scoreFactors,
               EnemyImpl& user);

    /// The sum of the factors' scores, drawn afresh; every read is logged.
    float Score() const;
    /// The attack graph's name.
    std::string Name() const;
    std::shared_ptr<Root> GenerateAction() const;
    void OnChosen() const;

    const EnemyAttackGraph* attack;
    std::vector<std::shared_ptr<PlanningScoreFactor>> scoreFactors;
    EnemyImpl* user;
};

} // namespace Velmora::Game
