/*
 * Fades a full-screen image in and out and reports when each fade ends. FadeShow and FadeHide set
 * the state at once and start a tween; its completion runs OnShown or OnHidden, which calls the
 * caller back and then raises TransitionOver. The pause count ties the two together: shows add to
 * it, and the end of a hide brings it back to zero.
 */
#include "VelmoraGame/UI/FadeOutOverlay.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/Debugging/HvxDebugging.h"
#include "Common/SceneStructure/MonoSceneManager.h"
#include "Common/TimeManipulation/PauseController.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"

namespace Velmora::Game {

using Common::PauseController;

void FadeOutOverlay::OnAwake() {
    // The canvas comes first because the image is created under it. Zero alpha leaves the screen
    // clear until the first show.
    canvas = Instantiate(config->canvas, {.parent = GetObject()});
    img = Instantiate(config->overlay, {.parent = canvas->GetObject()});
    Color color = img->color;
    color.a = 0;
    img->SetColor(color);
}

void FadeOutOverlay::Start() {
    Common::MonoSceneManager::PingInstance();
}

void FadeOutOverlay::FadeShow(Callback<> callback, std::optional<float> durationOverride, bool pause) {
    Common::HvxDebugging::AssertWarning(!isShown && !isInTransition,
                                        "Tried to show fade out overlay, but it is already shown or animating", this);
    // Counted for each show that asks, so that OnHidden removes exactly as many disables as were
    // added.
    if (pause) {
        ++pauseCount;
        PauseController::Instance()->AddPauseDisable();
    }
    isShown = true;
    isInTransition = true;
    Log::Info("Fade Out - Active");
    SetFlag(true);
    Tweens::Fade(*img, 1, durationOverride.value_or(config->showTime))
        ->SetEase(config->showEasing)
        .OnComplete({this, [this, callback] { OnShown(callback); }});
}

void FadeOutOverlay::FadeHide(Callback<> callback, std::optional<float> durationOverride) {
    Common::HvxDebugging::AssertWarning(isShown && !isInTransition,
                                        "Tried to hide fade out overlay, but it is already hidden or animating", this);
    isShown = false;
    isInTransition = true;
    const auto tween = Tweens::Fade(*img, 0, durationOverride.value_or(config->hideTime));
    tween->SetEase(config->hideEasing).OnComplete({this, [this, callback] { OnHidden(callback); }});
    // An empty override does not equal 0, so a `hideTime` of 0 in the config does not take this
    // path; only an explicit 0 does.
    if (durationOverride == 0.0f)
        tween->Complete();
}

void FadeOutOverlay::OnShown(Callback<> callback) {
    // Cleared before the callback, so a callback that starts a hide right away does not set off
    // the warning in FadeHide.
    isInTransition = false;
    callback();
    TransitionOver.Invoke();
}

void FadeOutOverlay::OnHidden(Callback<> callback) {
    // Every show that asked for it added a disable; one hide ends the black screen they all shared.
    if (pauseCount > 0) {
        const Ref<PauseController> pause = PauseController::Instance();
        for (; pauseCount > 0; --pauseCount)
            pause->RemovePauseDisable();
    }
    // Pausing, the transition state and the flag are all settled before the callback, which
    // therefore sees the overlay as fully hidden.
    isInTransition = false;
    Log::Info("Fade Out - Inactive");
    SetFlag(false);
    callback();
    TransitionOver.Invoke();
}

// The flag is optional in the config; without one the fades run just the same.
void FadeOutOverlay::SetFlag(bool up) const {
    if (config->fadeOutActiveFlag)
        config->fadeOutActiveFlag->ForceValueTo(up);
}

} // namespace Velmora::Game

namespace Velmora {
using Game::FadeOutOverlay;
using Game::FadeOutOverlayConfigs;

VELMORA_TYPE(FadeOutOverlayConfigs, Asset) {
    type.Field("overlay", &FadeOutOverlayConfigs::overlay);
    type.Field("canvas", &FadeOutOverlayConfigs::canvas);
    type.Field("fadeOutActiveFlag", &FadeOutOverlayConfigs::fadeOutActiveFlag);
    type.Field("hideTime", &FadeOutOverlayConfigs::hideTime);
    type.Field("showTime", &FadeOutOverlayConfigs::showTime);
    type.Field("showEasing", &FadeOutOverlayConfigs::showEasing);
    type.Field("hideEasing", &FadeOutOverlayConfigs::hideEasing);
}

VELMORA_TYPE(FadeOutOverlay, MonoBehaviour) {}
} // namespace Velmora
