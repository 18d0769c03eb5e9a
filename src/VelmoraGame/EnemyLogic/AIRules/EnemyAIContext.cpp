/*
 * Makes an enemy's AI context and reads the body through the enemy on each call, caching no
 * pointer to it.
 */
#include "VelmoraGame/EnemyLogic/AIRules/EnemyAIContext.h"

#include "VelmoraGame/EnemyLogic/EnemyImpl.h"

namespace Velmora::Game {

std::shared_ptr<EnemyAIContext> EnemyAIContext::From(EnemyImpl& enemy) {
    return std::make_shared<EnemyAIContext>(enemy);
}

EnemyBody* EnemyAIContext::body() const {
    return enemy ? &enemy->Body() : nullptr;
}

} // namespace Velmora::Game
