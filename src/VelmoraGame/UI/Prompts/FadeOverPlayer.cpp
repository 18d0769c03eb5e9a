/*
 * Steps a canvas group's alpha towards a faded or a full value, depending on whether the player or
 * the dialogue box covers the element's rectangle. LateUpdate measures the rectangle, runs the two
 * tests, keeps the result for IsOver and then moves the alpha. The step uses unscaled time, so the
 * fade does not slow down with the game's time scale.
 */
#include "VelmoraGame/UI/Prompts/FadeOverPlayer.h"

#include "Common/Dialogue/DialogueBox.h"
#include "Common/Dialogue/DialogueManager.h"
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
    if (rect_) {
        const Rect rect = rect_->WorldRect();
        over_ = PlayerBehind(rect) || LineBoxOver(rect);
    } else {
        over_ = false;
    }
    if (!group)
        return;
    const float target = over_ ? fadedAlpha : 1.0f;
    // With the default 0.25 and 0.2 seconds, a frame of 0.02 seconds gives a step of 0.75 * 0.02 /
    // 0.2 = 0.075, so the whole way takes ten frames. A fade time of zero gives a step of 1,
    // enough to cover the range in one frame.
    const float step = fadeTime > 0 ? (1.0f - fadedAlpha) * Time::UnscaledDelta() / fadeTime : 1.0f;
    // The min and max stop the alpha at the target, so it neither overshoots nor swings around it.
    group->alpha =
        group->alpha < target ? std::min(target, group->alpha + step) : std::max(target, group->alpha - step);
}

bool FadeOverPlayer::PlayerBehind(const Rect& rect) {
    // Looked up again on each call until a player is found, then kept.
    if (!player_)
        player_ = Common::GetSceneComponent<PlayerCharacter>();
    const Camera* camera = Camera::Main();
    if (!player_ || !camera)
        return false;
    const Vec3 feet = player_->GetObject().Position();
    // The points are in screen space, so the element's world rectangle has to be measured in that
    // space too.
    return rect.Contains(camera->WorldToScreenPoint(feet)) ||
           rect.Contains(camera->WorldToScreenPoint(feet + Vec3(0, playerHeight, 0)));
}

bool FadeOverPlayer::LineBoxOver(const Rect& rect) {
    if (!Common::DialogueManager::HasInstance())
        return false;
    const Ref<Common::DialogueBox> box = Common::DialogueManager::Instance()->Box();
    if (!box)
        return false;
    // The box is on the screen from the first frame of its opening to the last of its closing, while its state may
    // still say Closed; shut, it is scaled to nothing, and so are its parts.
    const auto shownOver = [&rect](const Ref<RectTransform>& part) {
        if (!part || !part->GetObject().IsActive())
            return false;
        const Rect shown = part->WorldRect();
        return shown.Width() > 0 && shown.Height() > 0 && shown.Overlaps(rect);
    };
    return shownOver(box->innerBoxRect) || shownOver(box->characterLabelGroup);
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
