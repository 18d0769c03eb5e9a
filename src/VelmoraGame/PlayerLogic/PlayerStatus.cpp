/*
 * Registers the carried health and special values by name with the engine's type description.
 */
#include "VelmoraGame/PlayerLogic/PlayerStatus.h"

#include "Engine/Content/Type.h"

namespace Velmora {
using Game::PlayerStatus;

VELMORA_TYPE(PlayerStatus) {
    type.Field("Health", &PlayerStatus::Health);
    type.Field("Special", &PlayerStatus::Special);
}
} // namespace Velmora
