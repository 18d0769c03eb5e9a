/*
 * Answers each request from the quest state of that moment and keeps nothing between calls. The
 * assist step is tested first, so it wins when both steps are active.
 */
#include "VelmoraGame/UI/VelmoraPauseFocusTargetProvider.h"

#include "Common/Quests/QuestRunner.h"
#include "Engine/Content/Type.h"
#include "VelmoraGame/VelmoraGameStateManager.h"

namespace Velmora::Game {

Ref<SceneObject> VelmoraPauseFocusTargetProvider::GetFocusSelection() {
    // Quests() throws when the session's states were never built.
    const Common::QuestRunner& quests = VelmoraGameStateManager::Instance()->Quests();
    // The step is looked up by id, and an id the quest lacks falls through to the roguelike check.
    if (assistQuest && quests.IsQuestActive(*assistQuest))
        if (const Common::QuestStepNode* step = assistQuest->GetNode(AssistStepId); step && quests.IsQuestStepActive(*step))
            return assistButton;
    if (rogueStepNode && quests.IsQuestStepActive(*rogueStepNode))
        return rogueTutorialButton;
    return {};
}

} // namespace Velmora::Game

namespace Velmora {
using Game::VelmoraPauseFocusTargetProvider;

VELMORA_TYPE(VelmoraPauseFocusTargetProvider, MonoBehaviour) {
    type.Field("assistQuest", &VelmoraPauseFocusTargetProvider::assistQuest);
    type.Field("assistButton", &VelmoraPauseFocusTargetProvider::assistButton);
    type.Field("rogueStepNode", &VelmoraPauseFocusTargetProvider::rogueStepNode);
    type.Field("rogueTutorialButton", &VelmoraPauseFocusTargetProvider::rogueTutorialButton);
}
} // namespace Velmora
