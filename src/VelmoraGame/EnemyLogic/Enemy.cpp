#include "VelmoraGame/EnemyLogic/Enemy.h"

#include "Engine/Content/Type.h"
#include "VelmoraGame/EnemyLogic/Stances/EnemyStanceInstance.h"

namespace Velmora::Game {

void Enemy::StartStance(const EnemyStanceAsset& asset) {
    lastStance_ = currentStance_;
    currentStance_ = std::make_shared<EnemyStanceInstance>(asset);
}

} // namespace Velmora::Game

namespace Velmora {
using Game::Enemy;

VELMORA_TYPE(Enemy, MonoBehaviour) {}
} // namespace Velmora
