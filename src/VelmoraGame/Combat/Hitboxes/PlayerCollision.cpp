/*
 * Looks the player up once, among the parents at wake, and answers both proxy faces with that one
 * stored reference.
 */
#include "VelmoraGame/Combat/Hitboxes/PlayerCollision.h"

#include "Engine/Content/Type.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"

namespace Velmora::Game {

void PlayerCollision::Awake() {
    owner_ = GetComponentInParent<PlayerCharacter>();
}

Ref<ICountererUnit> PlayerCollision::CountererOwner() const {
    return owner_;
}

} // namespace Velmora::Game

namespace Velmora {
using Game::PlayerCollision;

VELMORA_TYPE(PlayerCollision, MonoBehaviour) {}
} // namespace Velmora
