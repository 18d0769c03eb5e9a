#pragma once

#include "Engine/Core/Component.h"

namespace Velmora {
class CanvasGroup;
class InputDevice;
} // namespace Velmora

namespace Velmora::Common {

/// Keeps the touch controls on screen only while touch is how the game is played: from a touch (or a press of an
/// on-screen control) until a key, a pad or a click is pressed, and before any press when there is a touch screen.
/// Out of sight they let pointers through, yet a touch shows them within the input update that takes it in, so
/// that the first touch already lands on a stick or a button. Needs a canvas group on its object.
class OnScreenControlsVisibility : public MonoBehaviour {
public:
    static bool ShouldShow(const InputDevice* lastUsed, bool hasTouchscreen);
    bool IsShown() const { return shown_; }

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();

    Ref<CanvasGroup> group_;
    bool shown_ = false;
};

} // namespace Velmora::Common
