/*
 * Drives the title's background shots and its version label. The loop collects its child objects
 * in Awake, and one endless routine then swaps the active one behind a fade.
 */
#include "VelmoraGame/MainMenu/MainMenuCameraLoop.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "Engine/Text/Text.h"
#include "Engine/Tweens/Tweens.h"
#include "Engine/UI/Graphic.h"

namespace Velmora::Game {

void MainMenuCameraLoop::Awake() {
    // The shots follow child order, and all start hidden until the routine turns one on.
    for (const Ref<SceneObject>& child : GetObject().Children()) {
        cameras.push_back(child);
        child->SetActive(false);
    }
}

void MainMenuCameraLoop::Start() {
    StartRoutine(Cycle());
}

Routine MainMenuCameraLoop::FadeTo(float alpha, float duration) {
    if (!fade)
        co_return;
    // A fade counts as over once its tween is no longer active. Without a fade image the routine
    // returns at once and the shots switch uncovered.
    const auto tween = Tweens::Fade(*fade, alpha, duration);
    // Named first: a capture of anything but `this` or a reference must not live in the co_await expression itself.
    Until faded([tween] { return !tween->IsActive(); });
    co_await faded;
}

Routine MainMenuCameraLoop::Cycle() {
    if (fade)
        fade->color.a = 0;
    co_await Seconds(startDelay);
    index_ = 0;
    co_await Seconds(interval);
    // Checked before the loop, as the index step would otherwise divide by zero.
    if (cameras.empty())
        throw InvalidOperationError("MainMenuCameraLoop on {} has no shots to show", GetObject().LogName());
    while (true) {
        co_await FadeTo(1, fadeToBlackTime);
        if (cameras[index_])
            cameras[index_]->SetActive(false);
        // With three shots the index runs 1, 2, 0, 1.
        index_ = (index_ + 1) % cameras.size();
        if (cameras[index_])
            cameras[index_]->SetActive(true);
        // Gives the new shot a frame while the screen is still black.
        co_await NextFrame();
        co_await FadeTo(0, fadeInTime);
        co_await Seconds(interval);
    }
}

void VersionTextWidget::Awake() {
    // Only console builds ship the version file; this platform shows no version.
    versionStr.clear();
}

void VersionTextWidget::Start() {
    // Awake has already cleared the string, so this blanks whatever text the label was authored
    // with.
    if (const Ref<Text> text = GetObject().GetComponent<Text>())
        text->SetText(versionStr);
}

} // namespace Velmora::Game

namespace Velmora {
using Game::MainMenuCameraLoop;
using Game::VersionTextWidget;

// The shot list and index are run-time state and are not described.
VELMORA_TYPE(MainMenuCameraLoop, MonoBehaviour) {
    type.Field("fade", &MainMenuCameraLoop::fade);
    type.Field("startDelay", &MainMenuCameraLoop::startDelay);
    type.Field("interval", &MainMenuCameraLoop::interval);
    type.Field("fadeInTime", &MainMenuCameraLoop::fadeInTime);
    type.Field("fadeToBlackTime", &MainMenuCameraLoop::fadeToBlackTime);
}

VELMORA_TYPE(VersionTextWidget, MonoBehaviour) {
    type.Field("versionStr", &VersionTextWidget::versionStr);
}
} // namespace Velmora
