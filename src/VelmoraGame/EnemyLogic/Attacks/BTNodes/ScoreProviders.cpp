/*
 * Computes two scores on demand: a sum over child providers, 0 when there are none, and a scaled
 * random draw.
 */
#include "VelmoraGame/EnemyLogic/Attacks/BTNodes/ScoreProviders.h"

#include "Engine/Core/Random.h"

namespace Velmora::Game {

float SumScoreProvider::GetScore() const {
    float sum = 0;
    for (const auto& child : children)
        sum += child->GetScore();
    return sum;
}

float RandomScoreProvider::GetScore() const {
    return Random::Value() * max;
}

} // namespace Velmora::Game
