/*
 * Follows the dialogue manager through whole chats: the player lock, the running flag, the order
 * of events and callbacks, saved visits and the registry of characters. Tests start a chat and
 * then press through its lines with the helpers of DialogueTest, which step the game until the box
 * is ready. The last tests replace the scene, which must end its dialogue and drop whatever
 * belonged to it.
 */
#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/Dialogue/DialogueOptionsPopup.h"
#include "Common/Rendering/PalettePreset.h"
#include "DialogueTestSupport.h"
#include "Engine/Dialogue/DialogueRunner.h"

#include <gmock/gmock.h>

namespace Velmora::Common {
namespace {

// The declared values are the defaults that tests read back, one a string and one a bool. Silent
// has a command but no line, so it completes without any input.
constexpr const char* Script = R"(
declare $mood = "calm"
declare $met = false
=== Greet
Maren: Hello.
Maren: Bye.
=== Second
Maren: Again.
=== Ask
Maren: Tea?
-> Yes.
    Maren: Here.
-> No.
=== Silent
<<wait_frame>>
)";

class DialogueManagerTest : public DialogueTest {
public:
    DialogueManagerTest() : DialogueTest(Script) { maren = AddCharacter("Maren"); }

    // The flag is a count rather than a bool, so a chat started before the previous one has
    // lowered it keeps it above zero.
    int FlagValue() const { return Manager()->Config()->isRunningChatVariable->Value(); }

    Ref<DialogueCharacter> maren;
};

TEST_F(DialogueManagerTest, AChatLocksThePlayerUntilItCompletesThenCallsBackOnce) {
    std::vector<std::string> heard;
    Manager()->ChatStarted.Subscribe(owner, [&] { heard.push_back("started"); });
    Manager()->ChatFinished.Subscribe(
        owner, [&] { heard.push_back(fmt::format("finished, locked {}", Manager()->PlayerLocked())); });
    Manager()->DialogueNodeCompleted.Subscribe(owner, [&](const std::string& node) { heard.push_back(node); });
    // The callback runs after ChatFinished and before the flag is lowered, which is why it sees 1
    // although the player is already unlocked.
    Chat("Greet", {owner, [&] { heard.push_back(fmt::format("callback, flag {}", FlagValue())); }});
    EXPECT_TRUE(Manager()->PlayerLocked());
    EXPECT_TRUE(Manager()->IsDialogueRunning());
    EXPECT_EQ(FlagValue(), 1);
    FinishChat();
    EXPECT_FALSE(Manager()->PlayerLocked());
    EXPECT_EQ(FlagValue(), 0);
    EXPECT_EQ(heard, (std::vector<std::string>{"started", "Greet", "finished, locked false", "callback, flag 1"}));
}

// The second chat starts inside the first one's callback, while the flag is still 1. It goes up to
// 2 and then down to 1 as the first chat ends, so it never touches zero in between.
TEST_F(DialogueManagerTest, ACallbackThatStartsTheNextChatKeepsThatChatsCallback) {
    int secondCallbacks = 0;
    Chat("Greet", {owner, [&] { Manager()->StartChat("Second", {owner, [&] { ++secondCallbacks; }}); }});
    // Greet has two lines, so two calls end it. FinishChat would run on through Second, because a
    // dialogue is still running by then.
    FinishLine();
    FinishLine();
    EXPECT_EQ(FlagValue(), 1) << "raised twice, lowered once";
    EXPECT_TRUE(Manager()->IsDialogueRunning());
    FinishChat();
    EXPECT_EQ(secondCallbacks, 1);
    EXPECT_EQ(FlagValue(), 0);
}

TEST_F(DialogueManagerTest, AChatThatCannotStartIsLoggedAndLeavesThePlayerFree) {
    ExpectError("there is no dialogue node \"Nowhere\"");
    EXPECT_THROW(Manager()->StartChat("Nowhere"), ArgumentError);
    EXPECT_FALSE(Manager()->PlayerLocked());
    EXPECT_EQ(FlagValue(), 0);
    // The failure is both logged and thrown, but logged only once.
    EXPECT_EQ(Logged("[Dialogue]"), 1);

    Chat("Greet");
    ExpectError("Tried to run Dialogue Node Second, but  Node Greet is already running");
    EXPECT_THROW(Manager()->StartChat("Second"), InvalidOperationError) << "one dialogue at a time";
    EXPECT_TRUE(Manager()->PlayerLocked()) << "the running chat still holds the player";
}

TEST_F(DialogueManagerTest, ANodeOfCommandsOnlyCompletesAfterTheCallThatStartsIt) {
    int finished = 0;
    Manager()->ChatFinished.Subscribe(owner, [&] { ++finished; });
    // Chat would step four frames and hide what is checked next: the node must not complete inside
    // StartChat, even though it has no line to wait for.
    Manager()->StartChat("Silent", {owner, [&] { ++finished; }});
    EXPECT_EQ(finished, 0);
    Step(4);
    // One from the event and one from the callback.
    EXPECT_EQ(finished, 2);
    EXPECT_FALSE(Manager()->PlayerLocked());
}

TEST_F(DialogueManagerTest, VisitsAreRememberedAcrossASaveAndALoadThatReplacesEverything) {
    EXPECT_FALSE(Manager()->WasNodeVisited("Greet"));
    Chat("Greet");
    FinishChat();
    EXPECT_TRUE(Manager()->WasNodeVisited("Greet"));
    const DialogueSaveData saved = Manager()->GetSaveData();
    // Find gives a pointer that is null for a missing key, so the fallback makes the check fail
    // rather than crash.
    EXPECT_EQ(saved.strings.Find("$mood") ? *saved.strings.Find("$mood") : "", "calm");

    Manager()->SetBoolVariable("$later", true);
    Manager()->LoadSaveData(saved);
    EXPECT_TRUE(Manager()->WasNodeVisited("Greet"));
    EXPECT_FALSE(Manager()->GetSaveData().bools.Contains("$later")) << "set after the save, so gone after the load";
}

// Only string variables are filled in: the bool $met vanishes like an unknown name, leaving the
// spaces on both sides. A brace that is never closed stays as it is. Doubling is no escape, as
// both opening braces go and one closing brace remains.
TEST_F(DialogueManagerTest, TextTakesStringVariablesInBracesAndDropsUnknownOnes) {
    struct Case {
        std::string text, expected;
    };
    for (const Case& c : std::vector<Case>{
             {"The {$mood} sea", "The calm sea"},
             {"No {$such} thing", "No  thing"},
             {"{$mood}{$mood}", "calmcalm"},
             {"Open { brace", "Open { brace"},
             {"A flag {$met} is no text", "A flag  is no text"},
             {"Doubled {{$mood}} braces", "Doubled calm} braces"},
         }) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Manager()->ApplyVariablesToText(c.text), c.expected);
    }
}

TEST_F(DialogueManagerTest, TheHighlightColourIsWrittenAsSixHexDigits) {
    // Half of 255 is 127.5, which rounds up to 128 or 80 in hex. The alpha of 0.25 leaves no trace
    // in the text.
    Manager()->RefreshPaletteColorVariable(Color{1.0f, 0.5f, 0.0f, 0.25f});
    std::string colour;
    Manager()->Runner()->variableStorage->TryGetValue("$color_highlight", colour);
    EXPECT_EQ(colour, "#FF8000");
}

TEST_F(DialogueManagerTest, TheRegistryRefusesATakenIdButNotOneWhoseObjectIsGone) {
    ExpectError("Object already registered with id Maren");
    const Ref<DialogueCharacter> second = AddCharacter("Maren");
    Step();
    EXPECT_EQ(Manager()->GetCharacter("Maren"), maren) << "the first keeps the id";

    // The second character was refused earlier and is not registered by itself once the id is
    // free; SetId asks again.
    maren->GetObject().Destroy();
    Step();
    second->SetId("Maren");
    EXPECT_EQ(Manager()->GetCharacter("Maren"), second);
}

TEST_F(DialogueManagerTest, LookupsNameTheMissingIdAndTheRunningNode) {
    EXPECT_FALSE(Manager()->DialogueObjectExists("Nobody"));
    EXPECT_THAT([&] { Manager()->GetDialogueObject("Nobody"); },
                testing::ThrowsMessage<MissingKeyError>("No Dialogue Object Registered with Id Nobody"));
    // A running node puts its name in front of the message, so the same kind of lookup reads
    // differently during a chat.
    Chat("Greet");
    EXPECT_THAT(
        [&] { Manager()->GetCharacter("Nobody"); },
        testing::ThrowsMessage<MissingKeyError>("Error During Node Greet: No Character Registered with Id Nobody"));
    AddObject("Post");
    Step();
    // An unknown id throws, but a known id of another kind gives null, so callers must check the
    // result.
    EXPECT_FALSE(Manager()->GetCharacter("Post")) << "an object that is no character";
}

TEST_F(DialogueManagerTest, CharactersMadeBusyByTheDialogueAreReleasedWhenItCompletes) {
    Chat("Greet");
    Manager()->SetCharBusy(*maren);
    // Marked twice on purpose: one release at the end must be enough.
    Manager()->SetCharBusy(*maren);
    EXPECT_TRUE(maren->IsBusy());
    FinishChat();
    EXPECT_FALSE(maren->IsBusy());
}

TEST_F(DialogueManagerTest, TheSceneChangeEmptiesTheRegistry) {
    EXPECT_TRUE(Manager()->DialogueObjectExists("Maren"));
    LoadScene(R"([{"name": "Root", "components": {"MonoScene": {}, "SceneStarter": {}}}])");
    EXPECT_FALSE(Manager()->DialogueObjectExists("Maren"));
}

TEST_F(DialogueManagerTest, LeavingTheSceneStopsItsDialogueAndWhatTheSceneWaitedFor) {
    const std::string scene = R"([{"name": "Root", "components": {"MonoScene": {}, "SceneStarter": {}}}])";
    int finished = 0;
    Manager()->ChatFinished.Subscribe(owner, [&] { ++finished; });
    for (const std::string node : {"Greet", "Ask"}) {
        SCOPED_TRACE(node);
        LoadScene(scene);
        const Ref<DialogueCharacter> speaker = AddCharacter("Maren");
        finished = 0;
        int waited = 0;
        // The speaker owns this callback and goes with the scene, while the ChatFinished
        // subscription belongs to an owner that outlives it. That difference separates waited,
        // which stays 0, from finished, which reaches 1.
        Chat(node, {speaker, [&] { ++waited; }});
        Manager()->AfterChat([&] { ++waited; });
        // Covers leaving while the choice is open, when the dialogue waits for an answer instead
        // of a line.
        if (node == "Ask") {
            FinishLine();
            ASSERT_TRUE(Scenes::FindFirst<DialogueOptionsPopup>()) << "the choice is open";
        }
        LoadScene(scene);
        EXPECT_FALSE(Manager()->IsDialogueRunning()) << "no line may look for the speaker who is gone";
        EXPECT_FALSE(Manager()->PlayerLocked());
        EXPECT_EQ(FlagValue(), 0);
        EXPECT_EQ(finished, 1) << "what outlives the scene hears the end";
        EXPECT_EQ(waited, 0) << "the chat's callback and its after-chat action belonged to the old scene";
        Step(30);
        EXPECT_EQ(Box().CurrentState(), DialogueBox::State::Closed);
        // Hidden popups are searched too, so one that is merely inactive would fail the check.
        EXPECT_FALSE(Scenes::FindFirst<DialogueOptionsPopup>(Inactive::Include)) << "no choice left to answer";
    }
    // The counterpart in a scene that stays: the after-chat action does run, so the zeros above
    // come from the scene change.
    AddCharacter("Maren");
    finished = 0;
    int afterwards = 0;
    Chat("Greet");
    Manager()->AfterChat([&] { ++afterwards; });
    FinishChat();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(afterwards, 1) << "in the scene that asked for it, the action runs once the chat is over";
}

} // namespace
} // namespace Velmora::Common
