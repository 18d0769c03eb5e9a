/*
 * Registers the pause as the spot's content field; its place comes from the scene object.
 */
#include "VelmoraGame/EnemyLogic/Patrol/PatrolSpot.h"

#include "Engine/Content/Type.h"

namespace Velmora {
using Game::PatrolSpot;

VELMORA_TYPE(PatrolSpot, MonoBehaviour) {
    type.Field("pauseTime", &PatrolSpot::pauseTime);
}
} // namespace Velmora
