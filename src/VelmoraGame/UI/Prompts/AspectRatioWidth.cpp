/*
 * Sets the horizontal size of a rectangle to one of two constants chosen by the screen's aspect
 * ratio. Awake starts a routine that picks the pair of widths, applies one, then compares the
 * display size every frame and applies again after a change. The camera is looked for once, at the
 * start of that routine, and without it no width is set.
 */
#include "VelmoraGame/UI/Prompts/AspectRatioWidth.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Platform/Window.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Velmora::Game {

namespace {

constexpr const char* MainCameraTag = "MainCamera";

/// Equal within a millionth of the larger value, and at least within eight times the smallest float.
bool Approximately(float a, float b) {
    // The absolute part lets two zeros compare equal, since the relative part would be 0 and the
    // test below is strict. For screen sizes the tolerance is far below a pixel, about 0.002 at
    // 1920, so a change of one pixel counts.
    const float tolerance = std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::min());
    return std::abs(a - b) < tolerance;
}

bool SameScreen(Vec2Int a, Vec2Int b) {
    return Approximately(static_cast<float>(a.x), static_cast<float>(b.x)) &&
           Approximately(static_cast<float>(a.y), static_cast<float>(b.y));
}

Ref<Camera> FindMainCamera() {
    for (const Ref<Camera>& camera : Scenes::FindAll<Camera>())
        if (camera->GetObject().Tag() == MainCameraTag)
            return camera;
    return {};
}

} // namespace

float CorrectRectTransformSetterDependantOnAspectRatio::WidthFor(Vec2Int screen) const {
    // The casts come before the division: 1920 by 1200 gives 1.6 and the narrow width, where whole
    // numbers would give 1. 1920 by 1080 gives about 1.78 and the wide one.
    const float aspect = static_cast<float>(screen.x) / static_cast<float>(screen.y);
    return Approximately(aspect, AspectRatioOf16By10) ? actualWidthFor16By10_ : actualWidthFor16By9_;
}

void CorrectRectTransformSetterDependantOnAspectRatio::Awake() {
    StartRoutine(WatchResolution());
}

void CorrectRectTransformSetterDependantOnAspectRatio::Initialize() {
    if (!hasCamera_) {
        myCamera_ = FindMainCamera();
        hasCamera_ = static_cast<bool>(myCamera_);
    }
    actualWidthFor16By9_ = isForDialogueBoxes ? WidthFor16By9ForDialoguesDeltaSize : WidthFor16By9DeltaSize;
    actualWidthFor16By10_ = isForDialogueBoxes ? WidthFor16By10ForDialoguesDeltaSize : WidthFor16By10DeltaSize;
}

Routine CorrectRectTransformSetterDependantOnAspectRatio::SetWidth() {
    if (!hasCamera_)
        co_return;
    co_await NextFrame();
    // The size is read after the wait, so a resize during that frame is already taken into
    // account.
    if (rectTransform)
        rectTransform->SetSizeWithCurrentAnchors(Axis::Horizontal, WidthFor(Display::Size()));
}

// The routine belongs to the component, so it ends, quietly, with it.
Routine CorrectRectTransformSetterDependantOnAspectRatio::WatchResolution() {
    Initialize();
    co_await SetWidth();
    Vec2Int screen = Display::Size();
    while (true) {
        if (const Vec2Int now = Display::Size(); !SameScreen(now, screen)) {
            // Stored before the wait inside SetWidth, so that a further resize meanwhile still
            // differs from it and is caught on the next pass.
            screen = now;
            co_await SetWidth();
        }
        co_await NextFrame();
    }
}

} // namespace Velmora::Game

namespace Velmora {

using Game::CorrectRectTransformSetterDependantOnAspectRatio;

VELMORA_TYPE(CorrectRectTransformSetterDependantOnAspectRatio, MonoBehaviour) {
    type.Field("rectTransform", &CorrectRectTransformSetterDependantOnAspectRatio::rectTransform);
    type.Field("isForDialogueBoxes", &CorrectRectTransformSetterDependantOnAspectRatio::isForDialogueBoxes);
}

} // namespace Velmora
