/*
 * Covers what happens to quests across a whole session: saving and loading, the quests that a
 * session starts by itself, dialogue that advances a step, and the prompt over a character.
 * Restart ends the running engine, and StartSession then fetches the session of the new one, so
 * configuration and content have to be written before that pair of calls. StartSession creates
 * slot 0 only when it holds no save, which is what lets a saved quest come back.
 */
#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/Dialogue/DialogueManager.h"
#include "Common/ObjectInspection/MonoInspectableBase.h"
#include "Engine/Core/SceneObject.h"
#include "VelmoraGame/Quests/QuestPromptController.h"
#include "VelmoraGame/Quests/QuestSessionFixture.h"

namespace Velmora {

using namespace Common;
using namespace Game;

using QuestSessionLifeTest = QuestSessionTest;

TEST_F(QuestSessionLifeTest, ARunningQuestComesBackWithTheSave) {
    const QuestAsset* quest = MakeQuest("errand", 3);
    // Maps the quest's guid to its asset path, so that a quest known by guid can be turned back
    // into an asset after the restart.
    AddFile("quests/quest-refs.json",
            R"({"type": "QuestAssetRefs", "allItems": {"guid-errand": "quests/errand",
                "quest-first-light": "quests/first-light"}})");
    Step();
    Quests().OnQuestTriggered(*quest);
    FinishCurrentStep(*quest);
    session->PerformPersistenceSave();
    Restart();

    // The session and the quest pointer are both fetched again, because the ones from before the
    // restart belong to the engine that has ended.
    StartSession();
    session->PerformLoad();
    quest = Content::Load<QuestAsset>("quests/errand");
    EXPECT_TRUE(Quests().IsQuestStepComplete("errand", "s0"));
    EXPECT_TRUE(Quests().IsQuestStepActive("errand", "s1"));
    EXPECT_EQ(Quests().GetQuestStepIndex(*quest), 1);
}

TEST_F(QuestSessionLifeTest, TheSessionStartsItsQuestsAndCompletesThePostGameOnesOnceTheEndingWasSeen) {
    MakeQuest("intro", 1);
    MakeQuest("epilogue", 2);
    // The fixture's constructor has already started a session with empty lists. The new lists are
    // seen by the sessions that begin after the Restart in the loop.
    SetSessionQuests(R"(["quests/intro"])", R"(["quests/epilogue"])");
    for (const bool endingSeen : {false, true}) {
        Restart();
        StartSession();
        if (endingSeen)
            PersistenceManager::Instance()->MarkSaveEnding();
        Step();
        EXPECT_TRUE(Quests().IsQuestActive("intro"));
        EXPECT_EQ(Quests().IsQuestComplete("epilogue"), endingSeen);
        // The epilogue is completed without being left active, although it has two steps that
        // nobody played.
        EXPECT_FALSE(Quests().IsQuestActive("epilogue"));
    }
}

TEST_F(QuestSessionLifeTest, ARoguelikeSessionStartsNoneOfTheStorysQuests) {
    MakeQuest("intro", 1);
    MakeQuest("epilogue", 2);
    SetSessionQuests(R"(["quests/intro"])", R"(["quests/epilogue"])");
    Restart();
    StartSession(VelmoraGameMode::Roguelike);
    // The ending is marked here too. In a regular session that would complete the epilogue, so the
    // game mode is what keeps both lists from being applied.
    PersistenceManager::Instance()->MarkSaveEnding();
    Step();
    EXPECT_FALSE(Quests().IsQuestActive("intro"));
    EXPECT_FALSE(Quests().IsQuestComplete("epilogue"));
}

TEST_F(QuestSessionLifeTest, ADialogueNodeFinishesItsStepOrSkipsTheQuestAhead) {
    // Four steps, s0 to s3. The second has two listeners at once: one skips to s3, and the other
    // names a step that does not exist.
    const QuestAsset* quest =
        MakeQuest("talk", {{{{"d", R"({"type": "OnFinishDialogueNodeNextStepBehaviour", "dialogueNodeID": "greet"})"}}},
                           {{{"e", R"({"type": "OnFinishDialogueNodeNextStepBehaviour", "dialogueNodeID": "ask",
                             "skipTo": "s3"})"},
                             {"f", R"({"type": "OnFinishDialogueNodeNextStepBehaviour", "dialogueNodeID": "lost",
                             "skipTo": "nowhere"})"}}},
                           {},
                           {}});
    const Event<std::string>& completed = DialogueManager::Instance()->DialogueNodeCompleted;
    Quests().OnQuestTriggered(*quest);
    EXPECT_EQ(Logged("Listening for Node greet"), 1);
    // A finished node with another id is ignored, so the index stays at 0.
    completed.Invoke("farewell");
    EXPECT_EQ(Quests().GetQuestStepIndex(*quest), 0);
    completed.Invoke("greet");
    EXPECT_EQ(Logged("Triggered advance by Node greet"), 1);
    EXPECT_EQ(Quests().GetQuestStepIndex(*quest), 1);
    // The unknown target leaves the quest at index 1, and the listener for ask still works
    // afterwards.
    completed.Invoke("lost");
    EXPECT_EQ(Quests().GetQuestStepIndex(*quest), 1);
    completed.Invoke("ask");
    EXPECT_EQ(Quests().GetQuestStepIndex(*quest), 3);
    // Skipping from index 1 to 3 passes over s2, which counts as completed although it was never
    // played.
    EXPECT_TRUE(Quests().IsQuestStepComplete("talk", "s2"));
}

namespace {
// An inspectable whose inspection lasts until the test ends it, so the state in between can be
// checked.
class ProbeInspectable : public MonoInspectableBase {
public:
    Callback<> finish;

private:
    // Keeps the callback and does not call it. Calling it here would end the inspection before the
    // test could look at the prompt.
    void OnInspect(Callback<> finished) override { finish = std::move(finished); }
};
} // namespace

TEST_F(QuestSessionLifeTest, AQuestPromptShowsItsStateAndHidesWhileItsCharacterIsInspected) {
    const Ref<SceneObject> character = Spawn(R"({"name": "Elder", "children": [
        {"name": "Prompt", "components": {"QuestPromptController": {"todoPrompt": "Todo", "donePrompt": "Done",
                                                                    "currentState": "Available"}},
         "children": [{"name": "Todo"}, {"name": "Done"}]}]})");
    const Ref<ProbeInspectable> inspectable = character->AddComponent<ProbeInspectable>();
    Step();
    const Ref<QuestPromptController> prompt = character->GetComponentInChildren<QuestPromptController>();
    const Ref<SceneObject> todo = prompt->todoPrompt;
    const Ref<SceneObject> done = prompt->donePrompt;
    const struct {
        QuestPromptStates state;
        bool todo, done;
    } cases[] = {{QuestPromptStates::Available, true, false},
                 {QuestPromptStates::InProgress, false, true},
                 {QuestPromptStates::None, false, false}};
    for (const auto& c : cases) {
        prompt->Set(c.state);
        EXPECT_EQ(todo->ActiveSelf(), c.todo);
        EXPECT_EQ(done->ActiveSelf(), c.done);
    }
    // The last case left the state at None, with both children hidden, so this checks the prompt's
    // own object. It goes off as the inspection begins and comes back when the stored callback is
    // called.
    inspectable->Inspect({});
    EXPECT_FALSE(prompt->GetObject().ActiveSelf());
    inspectable->finish();
    EXPECT_TRUE(prompt->GetObject().ActiveSelf());
}

} // namespace Velmora
