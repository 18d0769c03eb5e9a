/*
 * Builds the live score of a combo option from its authored form and draws its value. The
 * condition is tested before anything is created, so an unsupported one throws and leaves no
 * instance behind.
 */
#include "VelmoraGame/EnemyLogic/ActionPlanning/ComboOptionScoreFactor.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Random.h"

namespace Velmora::Game {

std::shared_ptr<ComboOptionScoreFactorInstance> ComboOptionScoreFactor::BuildInstance(EnemyImpl& user) const {
    if (Condition != ConditionType::Random)
        throw NotImplementedError("No combo option score for the condition {}", static_cast<int>(Condition));
    return std::make_shared<RandomComboOptionScoreFactor>(*this, user);
}

// Draws anew at each call and leaves the weight to GetScore, so reading the score twice can give
// two results.
float RandomComboOptionScoreFactor::Evaluate() {
    return Random::Value();
}

} // namespace Velmora::Game

namespace Velmora {
using Game::ComboOptionScoreFactor;

VELMORA_TYPE(ComboOptionScoreFactor) {
    type.Field("Condition", &ComboOptionScoreFactor::Condition);
    type.Field("weight", &ComboOptionScoreFactor::weight);
    type.Field("idealDistance", &ComboOptionScoreFactor::idealDistance);
}
} // namespace Velmora
