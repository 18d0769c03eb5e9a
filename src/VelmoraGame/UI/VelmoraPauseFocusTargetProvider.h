#pragma once

#include "Common/UI/Focus/FocusTarget.h"

namespace Velmora::Common {
class QuestAsset;
class QuestStepNode;
} // namespace Velmora::Common

namespace Velmora::Game {

/// Steers the pause menu's first selection to the button that a running tutorial step points at: the assist options
/// while the assist tutorial waits at its "pause_popup" step, else the roguelike tutorial's button while its step
/// runs. With neither, the focus target makes its own choice.
class VelmoraPauseFocusTargetProvider : public MonoBehaviour, public Common::IFocusTargetProvider {
public:
    static constexpr std::string_view AssistStepId = "pause_popup";

    const Common::QuestAsset* assistQuest = nullptr;
    Ref<SceneObject> assistButton;
    const Common::QuestStepNode* rogueStepNode = nullptr;
    Ref<SceneObject> rogueTutorialButton;

    Ref<SceneObject> GetFocusSelection() override;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game
