#include "VelmoraGame/VelmoraUtils.h"

#include "VelmoraGame/UI/FadeOutOverlay.h"

namespace Velmora::Game::VelmoraUtils {

void DoDefaultFadeoutTransition(Callback<> callback) {
    // TODO(player): add an external disable-control condition to the current scene's player.
    FadeOutOverlay::Instance()->FadeShow(std::move(callback), std::nullopt, true);
}

} // namespace Velmora::Game::VelmoraUtils
