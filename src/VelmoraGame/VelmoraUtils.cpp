#include "VelmoraGame/VelmoraUtils.h"

#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"
#include "VelmoraGame/UI/FadeOutOverlay.h"

namespace Velmora::Game::VelmoraUtils {

void DoDefaultFadeoutTransition(Callback<> callback) {
    if (const Ref<PlayerCharacter> player = Common::GetSceneComponent<PlayerCharacter>())
        player->AddDisableControlCondition();
    FadeOutOverlay::Instance()->FadeShow(std::move(callback), std::nullopt, true);
}

} // namespace Velmora::Game::VelmoraUtils
