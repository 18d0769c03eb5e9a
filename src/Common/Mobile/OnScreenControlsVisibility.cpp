/*
 * Shows or hides a canvas group according to the input device used last. Each lastUsedChanged, and
 * each enabling, leads to Refresh, which reads the input state afresh.
 */
#include "Common/Mobile/OnScreenControlsVisibility.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/UI/Canvas.h"

namespace Velmora::Common {

bool OnScreenControlsVisibility::ShouldShow(const InputDevice* lastUsed, bool hasTouchscreen) {
    if (!lastUsed)
        return hasTouchscreen;
    return lastUsed->Kind() == DeviceKind::Touchscreen || lastUsed->HasUsage(OnScreenUsage);
}

void OnScreenControlsVisibility::Awake() {
    group_ = GetComponent<CanvasGroup>();
    if (!group_)
        throw ContentError("{} needs a CanvasGroup to show and hide", GetObject().Path());
}

void OnScreenControlsVisibility::OnEnable() {
    InputSystem::Get().lastUsedChanged.Subscribe(this, [this](InputDevice&) { Refresh(); });
    // Changes made while disabled were not heard, so the state is brought up to date here.
    Refresh();
}

void OnScreenControlsVisibility::OnDisable() {
    InputSystem::Get().lastUsedChanged.UnsubscribeAll(this);
}

void OnScreenControlsVisibility::Refresh() {
    shown_ = ShouldShow(Input::LastUsed(), Input::HasTouchscreen());
    if (!group_)
        return;
    // Only the alpha and the raycasts change; the object stays active, so this component keeps its
    // subscription and can show the controls again.
    group_->alpha = shown_ ? 1.0f : 0.0f;
    group_->blocksRaycasts = shown_;
}

} // namespace Velmora::Common

namespace Velmora {
using namespace Common;
VELMORA_TYPE(OnScreenControlsVisibility, MonoBehaviour) {}
} // namespace Velmora
