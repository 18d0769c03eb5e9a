#include "VelmoraGame/UI/VelmoraPauseFocusTargetProvider.h"

#include "Engine/Content/Type.h"

namespace Velmora::Game {

Ref<SceneObject> VelmoraPauseFocusTargetProvider::GetFocusSelection() {
    // TODO(quests): with the session's quest runner, answer assistButton while the assist quest is active and its
    // AssistStepId step is active, else rogueTutorialButton while the roguelike tutorial step is active. Until quests
    // run, no tutorial step can be active, so the focus target always makes its own choice.
    return {};
}

} // namespace Velmora::Game

namespace Velmora {
using Game::VelmoraPauseFocusTargetProvider;

VELMORA_TYPE(VelmoraPauseFocusTargetProvider, MonoBehaviour) {
    type.Field("assistButton", &VelmoraPauseFocusTargetProvider::assistButton);
    type.Field("rogueTutorialButton", &VelmoraPauseFocusTargetProvider::rogueTutorialButton);
}
} // namespace Velmora
