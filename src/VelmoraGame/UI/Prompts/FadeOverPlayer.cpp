#include "VelmoraGame/UI/Prompts/FadeOverPlayer.h"

#include "Common/SceneStructure/MonoScene.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"

#include <algorithm>

namespace Velmora::Game {

void FadeOverPlayer::Awake() {
    rect_ = GetComponent<RectTransform>();
}

void FadeOverPlayer::LateUpdate() {
    over_ = PlayerBehind();
    if (!group)
        return;
    const float target = over_ ? fadedAlpha : 1.0f;
    const float step = fadeTime > 0 ? (1.0f - fadedAlpha) * Time::UnscaledDelta() / fadeTime : 1.0f;
    group->alpha =
        group->alpha < target ? std::min(target, group->alpha + step) : std::max(target, group->alpha - step);
}

bool FadeOverPlayer::PlayerBehind() {
    if (!player_)
        player_ = Common::GetSceneComponent<PlayerCharacter>();
    const Camera* camera = Camera::Main();
    if (!player_ || !rect_ || !camera)
        return false;
    const Rect rect = rect_->WorldRect();
    const Vec3 feet = player_->GetObject().Position();
    return rect.Contains(camera->WorldToScreenPoint(feet)) ||
           rect.Contains(camera->WorldToScreenPoint(feet + Vec3(0, playerHeight, 0)));
}

} // namespace Velmora::Game

namespace Velmora {

using Game::FadeOverPlayer;

VELMORA_TYPE(FadeOverPlayer, MonoBehaviour) {
    type.Field("group", &FadeOverPlayer::group);
    type.Field("fadedAlpha", &FadeOverPlayer::fadedAlpha);
    type.Field("fadeTime", &FadeOverPlayer::fadeTime);
    type.Field("playerHeight", &FadeOverPlayer::playerHeight);
}

} // namespace Velmora
