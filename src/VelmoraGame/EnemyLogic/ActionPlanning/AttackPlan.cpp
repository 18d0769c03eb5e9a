/*
 * Scores one attack for one enemy and builds its behaviour tree. A chosen plan must be told
 * through OnChosen, because the factors stamp themselves there and later scores depend on that
 * stamp. Without an attack graph the name is empty, but generating the action throws.
 */
#include "VelmoraGame/EnemyLogic/ActionPlanning/AttackPlan.h"

#include "Engine/Core/Log.h"
#include "VelmoraGame/EnemyLogic/ActionPlanning/PlanningScoreFactor.h"
#include "VelmoraGame/EnemyLogic/Attacks/EnemyAttackGraph.h"

namespace Velmora::Game {

AttackPlan::AttackPlan(const EnemyAttackGraph* attack, std::vector<std::shared_ptr<PlanningScoreFactor>> scoreFactors,
                       EnemyImpl& user)
    : attack(attack), scoreFactors(std::move(scoreFactors)), user(&user) {}

// Random factors are redrawn here, so two calls can differ; compare plans by a score read once and
// kept.
float AttackPlan::Score() const {
    float score = 0;
    for (const auto& factor : scoreFactors)
        score += factor->Score();
    Log::Info("Attack {} had score {}", Name(), score);
    return score;
}

std::string AttackPlan::Name() const {
    return attack ? attack->Name() : std::string();
}

std::shared_ptr<Root> AttackPlan::GenerateAction() const {
    if (!attack)
        throw ContentError("A planned attack names no attack graph");
    return attack->GenerateBehaviourTree(*user);
}

void AttackPlan::OnChosen() const {
    for (const auto& factor : scoreFactors)
        factor->OnActionChosen();
}

} // namespace Velmora::Game
