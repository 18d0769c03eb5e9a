/*
 * Checks the scene components that start speech: flavour lines, inspectable chats and cutscene
 * starters. A starter raises an event when its chat starts, when it finishes, or at its own start
 * if the board says it was seen before. That memory is kept on the game blackboard under the
 * object's GUID, so tests seed or read it there. Listeners and seeded state must be in place
 * before the first Step, because that is when a starter looks at its past.
 */
#include "Common/Blackboards/BlackboardManager.h"
#include "Common/Dialogue/DialogueTestSupport.h"
#include "Common/Dialogue/SimpleTextBox.h"
#include "Common/DialogueTriggers/DialogueStarterTrigger.h"
#include "Common/ObjectInspection/ChatInspectable.h"
#include "Common/UI/UIFollowers.h"
#include "Engine/Core/Scenes.h"

namespace Velmora::Common {
namespace {

// The second node gives a test a chat that is not the starter's own, to keep the dialogue busy.
constexpr const char* Script = R"(
=== Cutscene
Maren: Welcome to the village.
=== Other
Maren: Something else.
)";

class DialogueTriggersTest : public DialogueTest {
public:
    DialogueTriggersTest() : DialogueTest(Script) { AddCharacter("Maren"); }

    // The extra fields go right after "node", so they must be empty or begin with a comma. The id
    // is also the blackboard key of the starter's saved state.
    Ref<DialogueStarterTrigger> Starter(const std::string& fields, const std::string& id = "starter-1") {
        return Spawn<DialogueStarterTrigger>(fmt::format(R"({{"name": "Starter", "components": {{
            "GuidObject": {{"objID": "{}"}}, "DialogueStarterTrigger": {{"node": "Cutscene"{}}}}}}})",
                                                         id, fields));
    }
    std::vector<std::string> heard;
    // Call it before the first Step, or the event for an already seen cutscene is missed. All
    // three events write to one list, so their order can be checked as well as their number.
    void Listen(DialogueStarterTrigger& trigger) {
        trigger.DialogueStarted.Subscribe(owner, [this] { heard.push_back("started"); });
        trigger.DialogueFinished.Subscribe(owner, [this] { heard.push_back("finished"); });
        trigger.DialogueAlreadySeen.Subscribe(owner, [this] { heard.push_back("seen"); });
    }
};

TEST_F(DialogueTriggersTest, AFlavourLineShowsItsTextAtTheSpeakersMouth) {
    const Ref<DialogueCharacter> tovin = AddCharacter("Tovin", {3, 0}, R"(, "mouth": "Sprite")");
    // The speaker is given as a scene path, so the bubble belongs over Tovin although the trigger
    // sits on the passer-by.
    const Ref<FlavourLineTrigger> line = Spawn<FlavourLineTrigger>(R"({"name": "Passer-by", "components": {
        "FlavourLineTrigger": {"text": "Fine weather.", "showInstantly": true, "overrideSpeaker": "/Tovin"}}})");
    line->Fire();
    const std::vector<Ref<SimpleTextBox>> bubbles = Scenes::FindAll<SimpleTextBox>();
    ASSERT_EQ(bubbles.size(), 1u);
    EXPECT_EQ(bubbles[0]->Follow()->target, tovin->Mouth());
    EXPECT_EQ(bubbles[0]->textMesh->GetText(), "Fine weather.");
    // Four seconds cover the three-second hold and the scale-out.
    Advance(4);
    EXPECT_TRUE(Scenes::FindAll<SimpleTextBox>().empty()) << "gone after its three seconds";
}

TEST_F(DialogueTriggersTest, AChatInspectionEndsWithItsChatAndAOneShotChatSwitchesItselfOff) {
    const Ref<ChatInspectable> chat = Spawn<ChatInspectable>(
        R"({"name": "Board", "components": {"ChatInspectable": {"node": "Cutscene", "repeatable": false}}})");
    int finished = 0;
    chat->ChatFinishedEvent.Subscribe(owner, [&] { ++finished; });
    bool inspected = false;
    // The callback has to wait for the end of the chat; starting it only puts the object into the
    // inspected state.
    chat->Inspect({owner, [&] { inspected = true; }});
    Step(4);
    EXPECT_TRUE(chat->IsBeingInspected());
    FinishChat();
    EXPECT_TRUE(inspected);
    EXPECT_EQ(finished, 1);
    // The chat is not repeatable, so the component disables itself and refuses further
    // inspections.
    EXPECT_FALSE(chat->IsEnabled());
    EXPECT_FALSE(chat->CanBeInspected());
}

TEST_F(DialogueTriggersTest, AStarterRunsItsCutsceneOnceAndRemembersItInTheGameBoard) {
    const Ref<DialogueStarterTrigger> starter = Starter(R"(, "repeatable": false)");
    Listen(*starter);
    Step();
    starter->Fire();
    Step(4);
    EXPECT_TRUE(starter->IsRunningChat());
    FinishChat();
    EXPECT_EQ(heard, (std::vector<std::string>{"started", "finished"}));
    // The state is stored as a shared pointer, and the value has to be read with that same type.
    EXPECT_TRUE(BlackboardManager::Instance()
                    ->GetValue<std::shared_ptr<DialogueStarterTrigger::State>>("starter-1")
                    ->cutsceneCompleted);
}

TEST_F(DialogueTriggersTest, ASeenOneShotStarterSaysSoAtStartAndNeverReplaysEvenWhenItFiresOnStart) {
    // Set before the starter is spawned, as a loaded game would have it: State{true} stands for a
    // completed cutscene.
    BlackboardManager::Instance()->SetValue("starter-1", BlackboardValue(DialogueStarterTrigger::State{true}),
                                            BlackboardScope::Game);
    const Ref<SceneObject> prop = Spawn(R"({"name": "Prop"})");
    const Ref<DialogueStarterTrigger> starter =
        Starter(R"(, "repeatable": false, "fireOnStart": true, "disableIfAlreadySeen": true, "toDisable": ["/Prop"])");
    Listen(*starter);
    // Enough frames for fireOnStart to act, so the absence of a dialogue is meaningful.
    Step(3);
    EXPECT_EQ(heard, std::vector<std::string>{"seen"});
    EXPECT_FALSE(Manager()->IsDialogueRunning());
    // Having been seen switches off the starter's own object and those listed in toDisable.
    EXPECT_FALSE(starter->GetObject().ActiveSelf());
    EXPECT_FALSE(prop->ActiveSelf());
    // Firing by hand is refused as well, not just the automatic start.
    starter->Fire();
    EXPECT_FALSE(Manager()->IsDialogueRunning());
}

TEST_F(DialogueTriggersTest, ASeenRepeatableStarterPlaysAgainButNeverOverAnotherChat) {
    BlackboardManager::Instance()->SetValue("starter-1", BlackboardValue(DialogueStarterTrigger::State{true}),
                                            BlackboardScope::Game);
    // No fields are added, so this relies on starters being repeatable by default.
    const Ref<DialogueStarterTrigger> starter = Starter("");
    Listen(*starter);
    Step();
    Manager()->StartChat("Other");
    // Another chat is running, so this request is dropped and not queued: after that chat ends,
    // the starter must be fired again. The single "started" in the final list confirms it.
    starter->Fire();
    EXPECT_FALSE(starter->IsRunningChat());
    FinishChat();
    starter->Fire();
    EXPECT_TRUE(starter->IsRunningChat());
    FinishChat();
    EXPECT_EQ(heard, (std::vector<std::string>{"seen", "started", "finished"}));
}

} // namespace
} // namespace Velmora::Common
