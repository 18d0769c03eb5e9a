/*
 * Fades the scene in when the overlay is shown and then raises FadeoutFinishedEvent; without the
 * overlay it waits one frame, so on that path the event is not raised from inside Start.
 */
#include "VelmoraGame/GenericScene.h"

#include "Engine/Content/Type.h"
#include "RilletTools/Common/Wait.h"
#include "VelmoraGame/UI/FadeOutOverlay.h"

namespace Velmora::Game {

void GenericScene::Start() {
    const Ref<FadeOutOverlay> fade = FadeOutOverlay::Instance();
    if (fade->IsShown())
        fade->FadeHide({this, &GenericScene::OnFadedIn});
    else
        RilletTools::Wait::OneFrameThenDo({this, &GenericScene::OnFadedIn});
}

} // namespace Velmora::Game

namespace Velmora {
using Common::MonoScene;
using Game::GenericScene;

VELMORA_TYPE(GenericScene, MonoScene) {
    type.Field("FadeoutFinishedEvent", &GenericScene::FadeoutFinishedEvent);
}
} // namespace Velmora
