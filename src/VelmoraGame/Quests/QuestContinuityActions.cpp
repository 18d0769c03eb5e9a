/*
 * Applies story progress to quests and to the prompts over characters, as actions of a continuity
 * graph. The two quest actions go to the session's quest runner; the prompt action finds a
 * character by id and then the prompt controller below its object. The actions hold only their
 * described fields, while the results live in the runner and in the controller.
 */
#include "VelmoraGame/Quests/QuestContinuityActions.h"

#include "Common/Dialogue/DialogueCharacter.h"
#include "Common/Dialogue/DialogueManager.h"
#include "Common/Quests/QuestRunner.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "VelmoraGame/VelmoraGameStateManager.h"

namespace Velmora::Game {
namespace {
Common::QuestRunner& Quests() {
    return VelmoraGameStateManager::Instance()->Quests();
}
} // namespace

void StartQuestAction::Fire() {
    Quests().OnQuestTriggered(*quest);
}

std::vector<std::string> QuestSkipAction::StepIds() const {
    return quest ? quest->FindStepIds() : std::vector<std::string>{};
}

void QuestSkipAction::Fire() {
    Common::QuestRunner& quests = Quests();
    quests.OnQuestTriggered(*quest);
    // The quest is triggered first so that the skip works on a started quest. With steps a, b and
    // c and the target b, the skip brings it to b, and finishStep then finishes b as well.
    quests.SkipQuestTo(*quest, targetNode);
    if (finishStep)
        quests.TriggerStepAdvance(*quest, targetNode);
}

void SetQuestPromptAction::Fire() {
    // An id that no character has is reported by the dialogue service, and the action then does nothing.
    const Ref<Common::DialogueCharacter> character = Common::DialogueManager::Instance()->GetCharacter(characterId);
    if (!character)
        return;
    // Inactive objects count too: the controller switches its own object off during an inspection,
    // and a search of active ones alone would miss it then.
    const Ref<QuestPromptController> prompt =
        character->GetObject().GetComponentInChildren<QuestPromptController>(Inactive::Include);
    if (!prompt) {
        Log::Error("Set quest prompt to {} on {}: Missing quest prompt in character", EnumName(state), characterId);
        return;
    }
    prompt->Set(state);
}

} // namespace Velmora::Game

namespace Velmora {

using Common::ContinuityActionNode;
using Game::QuestSkipAction;
using Game::SetQuestPromptAction;
using Game::StartQuestAction;

VELMORA_TYPE(StartQuestAction, ContinuityActionNode) {
    type.Field("quest", &StartQuestAction::quest);
}

VELMORA_TYPE(QuestSkipAction, ContinuityActionNode) {
    type.Field("quest", &QuestSkipAction::quest);
    type.Field("finishStep", &QuestSkipAction::finishStep);
    type.Field("targetNode", &QuestSkipAction::targetNode);
}

VELMORA_TYPE(SetQuestPromptAction, ContinuityActionNode) {
    type.Field("characterId", &SetQuestPromptAction::characterId);
    type.Field("state", &SetQuestPromptAction::state);
}

} // namespace Velmora
