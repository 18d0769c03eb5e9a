/*
 * Fires continuity actions directly, without a graph around them, and checks the effect on the
 * quest runner or a character's prompt together with the status that the action leaves behind. The
 * action objects are reused with changed fields, so each firing starts from the state that the
 * previous one left.
 */
#include "VelmoraGame/Quests/QuestContinuityActions.h"
#include "Engine/Core/SceneObject.h"
#include "VelmoraGame/Quests/QuestSessionFixture.h"

namespace Velmora {

using namespace Common;
using namespace Game;

using QuestContinuityActionsTest = QuestSessionTest;

TEST_F(QuestContinuityActionsTest, ActionsStartAndSkipQuests) {
    const QuestAsset* quest = MakeQuest("story", 4);
    StartQuestAction start;
    start.quest = quest;
    start.FireAction();
    EXPECT_TRUE(Quests().IsQuestStepActive("story", "s0"));

    // Skipping moves the quest from s0 to s2 and leaves s2 active. With finishStep set, the target
    // is finished as well, so s3 becomes active.
    QuestSkipAction skip;
    skip.quest = quest;
    skip.targetNode = "s2";
    EXPECT_EQ(skip.StepIds(), (std::vector<std::string>{"s0", "s1", "s2", "s3"}));
    skip.FireAction();
    EXPECT_TRUE(Quests().IsQuestStepActive("story", "s2"));
    skip.finishStep = true;
    skip.FireAction();
    EXPECT_TRUE(Quests().IsQuestStepActive("story", "s3"));
    // The target is complete already: the quest stays where it is.
    skip.FireAction();
    EXPECT_TRUE(Quests().IsQuestStepActive("story", "s3"));
    // A skip with nothing left to do still counts as a success, so a graph does not take it for a
    // failure.
    EXPECT_EQ(skip.status, ContinuityActionNode::Status::Sucess);
}

TEST_F(QuestContinuityActionsTest, APromptIsSetOnTheCharactersPromptOrReportedMissing) {
    Spawn(R"({"name": "Elder", "components": {"DialogueCharacter": {"id": "Elder"}}, "children": [
        {"name": "Prompt", "active": false, "components": {"QuestPromptController": {"todoPrompt": "Todo"}},
         "children": [{"name": "Todo"}]}]})");
    Spawn(R"({"name": "Child", "components": {"DialogueCharacter": {"id": "Child"}}})");
    Step();
    SetQuestPromptAction action;
    action.characterId = "Elder";
    action.state = QuestPromptStates::Available;
    action.FireAction();
    // The prompt's object starts inactive in the JSON, so the lookup includes inactive objects.
    const Ref<QuestPromptController> prompt = Scenes::FindFirst<QuestPromptController>(Inactive::Include);
    EXPECT_EQ(prompt->currentState, QuestPromptStates::Available);

    // Child exists but has no prompt below it, while Stranger does not exist at all. Each error is
    // announced before the firing that logs it.
    ExpectError("Set quest prompt to Available on Child: Missing quest prompt in character");
    action.characterId = "Child";
    action.FireAction();

    ExpectError("Stranger");
    action.characterId = "Stranger";
    action.FireAction();
    EXPECT_EQ(action.status, ContinuityActionNode::Status::Error);
    // The two failed firings leave Elder's prompt as it was.
    EXPECT_EQ(prompt->currentState, QuestPromptStates::Available);
}

} // namespace Velmora
