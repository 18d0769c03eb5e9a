/*
 * Registers EnemyChecker as a MonoBehaviour type, with no fields of its own.
 */
#include "VelmoraGame/PlayerLogic/EnemyChecker.h"

#include "Engine/Content/Type.h"
#include "VelmoraGame/EnemyLogic/Enemy.h"

namespace Velmora {
using Game::EnemyChecker;

VELMORA_TYPE(EnemyChecker, MonoBehaviour) {}
} // namespace Velmora
