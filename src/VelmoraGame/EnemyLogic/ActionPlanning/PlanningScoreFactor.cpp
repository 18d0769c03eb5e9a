/*
 * Creates the standard score factors and computes their unweighted values. Choosing a plan stamps
 * its factors with the stance's current action id, and the not-repeating factor later compares
 * that stamp with the id of the moment.
 */
#include "VelmoraGame/EnemyLogic/ActionPlanning/PlanningScoreFactor.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Random.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"
#include "VelmoraGame/EnemyLogic/Stances/EnemyStanceInstance.h"

namespace Velmora::Game {
namespace {

// Gives 0 without a stance, still above the initial stamp of -1, so a factor never chosen counts
// as not repeated.
int CurrentActionId(const EnemyImpl& user) {
    const std::shared_ptr<EnemyStanceInstance>& stance = user.CurrentStance();
    return stance ? stance->ActionId() : 0;
}

} // namespace

void PlanningScoreFactor::OnActionChosen() {
    lastUsageId = CurrentActionId(*user);
}

float RandomScoreFactor::GenerateScore() {
    return Random::Value();
}

// A factor stamped at id 5 gives 0 while the id is 5 and 1 once it is 6. The id must therefore not
// move between the stamp and the next scoring, or the repeat goes unnoticed.
float NotRepeatingScoreFactor::GenerateScore() {
    return lastUsageId < CurrentActionId(*user) ? 1.0f : 0.0f;
}

// Each call makes a factor with a fresh stamp, so the same factors must be kept from choice to
// choice for repeats to be seen.
std::shared_ptr<PlanningScoreFactor> PlanningScoreFactorDescription::Generate(EnemyImpl& user) const {
    switch (type) {
    case Type::NotRepeating:
        return std::make_shared<NotRepeatingScoreFactor>(user, weight);
    case Type::Random:
        return std::make_shared<RandomScoreFactor>(user, weight);
    case Type::Fixed:
        return std::make_shared<FixedScoreFactor>(user, weight);
    }
    throw NotImplementedError("No score factor of type {}", static_cast<int>(type));
}

} // namespace Velmora::Game

namespace Velmora {
using Game::PlanningScoreFactorDescription;

VELMORA_TYPE(PlanningScoreFactorDescription) {
    type.Field("type", &PlanningScoreFactorDescription::type);
    type.Field("weight", &PlanningScoreFactorDescription::weight);
}
} // namespace Velmora
