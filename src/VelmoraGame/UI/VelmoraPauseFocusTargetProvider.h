#pragma once

#include "Common/UI/Focus/FocusTarget.h"

namespace Velmora::Game {

/// Steers the pause menu's first selection to the button that a running tutorial step points at: the assist options
/// while the assist tutorial waits at its "pause_popup" step, else the roguelike tutorial's button while its step
/// runs. With neither, the focus target makes its own choice.
class VelmoraPauseFocusTargetProvider : public MonoBehaviour, public Common::IFocusTargetProvider {
public:
    static constexpr std::string_view AssistStepId = "pause_popup";

    Ref<SceneObject> assistButton;
    Ref<SceneObject> rogueTutorialButton;

    Ref<SceneObject> GetFocusSelection() override;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game
