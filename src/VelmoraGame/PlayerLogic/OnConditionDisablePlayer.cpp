/*
 * Adds a disable-control condition to the player when the condition goes up and removes it when it
 * goes down. The disabling_ flag pairs the two calls, so repeated notifications add or remove
 * nothing twice.
 */
#include "VelmoraGame/PlayerLogic/OnConditionDisablePlayer.h"

#include "Common/SceneStructure/MonoScene.h"
#include "Engine/Content/Type.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"

namespace Velmora::Game {

void OnConditionDisablePlayer::OnStart() {
    // The lookup overwrites whatever the registered player field held before.
    player = Common::GetSceneComponent<PlayerCharacter>();
}

void OnConditionDisablePlayer::OnIsUp(bool /*isFirstTime*/) {
    if (!player || disabling_)
        return;
    player->AddDisableControlCondition();
    disabling_ = true;
}

void OnConditionDisablePlayer::OnIsDown(bool /*isFirstTime*/) {
    if (!player || !disabling_)
        return;
    player->RemoveDisableControlCondition();
    disabling_ = false;
}

} // namespace Velmora::Game

namespace Velmora {
using Game::OnConditionDisablePlayer;
VELMORA_TYPE(OnConditionDisablePlayer, Common::ConditionListenerBase) {
    type.Field("player", &OnConditionDisablePlayer::player);
}
} // namespace Velmora
