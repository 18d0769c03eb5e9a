/*
 * Runs continuity graphs against real dialogue and quest state and checks how far each path gets
 * and which actions fire on the way. The fixture writes a graph as JSON text, spawns a director
 * with it and steps once, so the first pass is over when Director returns. Visits and quests that
 * the first pass should see must therefore be set up before that call. The test actions log their
 * own names, and Ran reads them back in order, which makes the log the record of what fired.
 */
#include "Common/Dialogue/Continuity/DialogueContinuityDirector.h"
#include "Common/Dialogue/DialogueBox.h"
#include "Common/Dialogue/DialogueManager.h"
#include "Engine/Content/Type.h"
#include "Engine/Dialogue/DialogueRunner.h"
#include "VelmoraGame/Quests/QuestSessionFixture.h"

#include <fmt/format.h>

namespace Velmora::Common {

/// Logs "ran NAME", or fails when asked to.
class TestLogAction : public ContinuityActionNode {
public:
    // Filled from the node's JSON through the type description below; a node that leaves it out
    // logs normally.
    bool fail = false;

private:
    VELMORA_DESCRIBED;
    // The throw comes before the log line, so a failing node never shows up in Ran.
    void Fire() override {
        if (fail)
            throw ArgumentError("it broke");
        // Ran searches for this "ran " prefix, so the two must change together.
        Log::Info("ran {}", Name());
    }
};

/// Starts a quest, as a scene's action may.
class TestStartQuestAction : public ContinuityActionNode {
public:
    // A graph that uses this action must name a quest, because Fire dereferences the pointer.
    const QuestAsset* quest = nullptr;

private:
    VELMORA_DESCRIBED;
    // The quest state changes here while the director is still working through its pass.
    void Fire() override { Game::VelmoraGameStateManager::Instance()->Quests().OnQuestTriggered(*quest); }
};

} // namespace Velmora::Common

namespace Velmora {
using Common::ContinuityActionNode;
using Common::TestLogAction;
using Common::TestStartQuestAction;
// The type and field names given here are the ones the JSON graphs below use.
VELMORA_TYPE(TestLogAction, ContinuityActionNode) {
    type.Field("fail", &TestLogAction::fail);
}
VELMORA_TYPE(TestStartQuestAction, ContinuityActionNode) {
    type.Field("quest", &TestStartQuestAction::quest);
}
} // namespace Velmora

namespace Velmora::Common {
namespace {

constexpr const char* Script = R"(
=== A
Maren: A.
=== B
Maren: B.
=== C
Maren: C.
)";

/// A director whose graph has one path of three dialogue steps, each with a stop and a continue action.
class DialogueContinuityTest : public QuestContentTest {
public:
    // The project lists the script by its path, so both AddFile calls must agree on it. The save
    // slot gives the quest tests a game state to work on.
    DialogueContinuityTest() {
        AddFile("dialogue/test.dlg", Script);
        AddFile("dialogue/project.json", R"({"type": "DialogueProject", "scripts": ["dialogue/test.dlg"]})");
        const Ref<Game::PersistenceManager> persistence = Game::PersistenceManager::Instance();
        persistence->SetGameMode(Game::VelmoraGameMode::Regular);
        persistence->SetActiveSaveSlotIndex(0);
        persistence->CreateNewSaveSlot(0, Game::VelmoraDifficultySetting::Regular);
        Game::VelmoraGameStateManager::Instance();
    }
    // This name hides the base class's helper, so the call has to be qualified. It passes in the
    // running game's quests, the same ones TestStartQuestAction triggers.
    void FinishCurrentStep(const QuestAsset& quest) {
        QuestContentTest::FinishCurrentStep(Game::VelmoraGameStateManager::Instance()->Quests(), quest);
    }
    // Builds the JSON members of a chain of steps. Prefix "p" with nodes A and B gives p0 linked
    // to p1, and p1 without a link, plus p0-stop, p0-go, p1-stop and p1-go. The text begins with a
    // comma, so it must follow another member, such as the one from Start.
    static std::string Steps(const std::string& prefix, const std::vector<std::string>& nodes, float y) {
        std::string json;
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            // The last step gets no nextNode at all, which ends the path there.
            const std::string next = i + 1 < nodes.size() ? fmt::format(R"(, "nextNode": "{}{}")", prefix, i + 1) : "";
            // Braces of the JSON itself are doubled for fmt, while {0} to {5} are arguments. The
            // last one is either empty or brings its own leading comma.
            json += fmt::format(R"(, "{0}{1}": {{"type": "DialogueContinuityStepNode", "position": [{2}, {3}],
                "dialogueNodeId": "{4}", "stopActions": ["{0}{1}-stop"], "continueActions": ["{0}{1}-go"]{5}}},
                "{0}{1}-stop": {{"type": "TestLogAction", "position": [0, {3}]}},
                "{0}{1}-go": {{"type": "TestLogAction", "position": [0, {3}]}})",
                                prefix, i, 100 * i, y, nodes[i], next);
        }
        return json;
    }
    // The mode here says when the director refreshes; the mode given to Start says how a path
    // judges its steps. The nodes are inserted as an argument, so their braces need no doubling.
    Ref<DialogueContinuityDirector> Director(const std::string& nodes, const std::string& mode = "StartAndRefresh") {
        const Ref<DialogueContinuityDirector> director = Spawn<DialogueContinuityDirector>(fmt::format(
            R"({{"name": "Director", "components": {{"VelmoraQuestContext": {{}},
                "DialogueContinuityDirector": {{"mode": "{}", "graph": {{"nodes": {{{}}}}}}}}}}})",
            mode, nodes));
        // Without this step the tests would look at the paths before the first pass.
        Step();
        return director;
    }
    static std::string Start(const std::string& name, const std::string& first, float y,
                             const std::string& mode = "OneByOne") {
        return fmt::format(R"("{}": {{"type": "DialogueContinuityStartNode", "position": [0, {}], "mode": "{}",
            "firstNode": "{}"}})",
                           name, y, mode, first);
    }
    // Writes the visit count directly. No chat runs, so no event tells a director that is already
    // there.
    void Visit(const std::string& node) const {
        DialogueManager::Instance()->Runner()->variableStorage->SetValue(Dialogue::VisitsVariable(node), 1.0f);
    }
    // Gives the names from the whole log so far, not just those since the last call. A line
    // holding "ran p0-go" yields "p0-go", the 4 being the length of "ran ".
    std::vector<std::string> Ran() const {
        std::vector<std::string> ran;
        for (const std::string& line : LogLines())
            if (const std::size_t at = line.find("ran "); at != std::string::npos)
                ran.push_back(line.substr(at + 4));
        return ran;
    }
};

// A was visited, so p0 passes and fires its continue action. B was not, so p1 fires its stop
// action and the walk ends at index 1. The visit to C changes nothing, as p2 is never reached.
TEST_F(DialogueContinuityTest, OneByOneWaitsAtTheFirstStepThatHasNotPassed) {
    Visit("A");
    Visit("C");
    const Ref<DialogueContinuityDirector> director = Director(Start("start", "p0", 0) + Steps("p", {"A", "B", "C"}, 0));
    EXPECT_EQ(director->Paths()[0]->NextStepIndex(), 1);
    EXPECT_EQ(Ran(), (std::vector<std::string>{"p0-go", "p1-stop"}));
}

// The same visits as above, but C at index 2 holds and carries the unvisited B with it. Index 3
// equals the number of steps, which means the path is done.
TEST_F(DialogueContinuityTest, LastOneCountsPassesEveryStepBeforeOneThatHolds) {
    Visit("A");
    Visit("C");
    const Ref<DialogueContinuityDirector> director =
        Director(Start("start", "p0", 0, "LastOneCounts") + Steps("p", {"A", "B", "C"}, 0));
    EXPECT_EQ(director->Paths()[0]->NextStepIndex(), 3);
    EXPECT_EQ(Ran(), (std::vector<std::string>{"p0-go", "p1-go", "p2-go"}));
}

TEST_F(DialogueContinuityTest, AFinishedChatMovesThePathOnAndItNeverGoesBack) {
    const Ref<DialogueContinuityDirector> director = Director(Start("start", "p0", 0) + Steps("p", {"A", "B"}, 0));
    EXPECT_EQ(Ran(), (std::vector<std::string>{"p0-stop"}));
    // The chat needs its speaker in the scene, while the director did not.
    Spawn(R"({"name": "Maren", "components": {"DialogueCharacter": {"id": "Maren"}}})");
    DialogueManager::Instance()->StartChat("A");
    // The limit turns a chat that gets stuck into a failed expectation instead of an endless loop.
    for (int i = 0; i < 300 && DialogueManager::Instance()->IsDialogueRunning(); ++i) {
        DialogueManager::Instance()->Box()->UserRequestedViewAdvancement();
        Step();
    }
    EXPECT_EQ(director->Paths()[0]->NextStepIndex(), 1);
    EXPECT_EQ(Ran(), (std::vector<std::string>{"p0-stop", "p0-go", "p1-stop"}));

    // Empty save data forgets the visit to A, so the condition of p0 no longer holds.
    DialogueManager::Instance()->LoadSaveData({});
    director->Refresh();
    EXPECT_EQ(director->Paths()[0]->NextStepIndex(), 1) << "a condition that stopped holding moves nothing back";
    // Still three entries: the refresh does not fire p1-stop again either, although the path is
    // still waiting there.
    EXPECT_EQ(Ran().size(), 3u);
}

TEST_F(DialogueContinuityTest, AStartOnlyDirectorIgnoresChatsUntilTheSceneStartsAgain) {
    const Ref<DialogueContinuityDirector> director =
        Director(Start("start", "p0", 0) + Steps("p", {"A"}, 0), "StartOnly");
    Visit("A");
    // Raises the event without a chat, so only the director's mode decides whether the visit
    // counts.
    DialogueManager::Instance()->ChatFinished.Invoke();
    EXPECT_EQ(director->Paths()[0]->NextStepIndex(), 0);
}

TEST_F(DialogueContinuityTest, PathsAndActionsRunInTheOrderOfTheirHeight) {
    Visit("A");
    // The JSON names "lower" before "upper" and "late" before "early", so neither the order of the
    // nodes nor that of the action list can produce the expected result. Smaller y values go
    // first: paths at -50, 50 and 100, then actions at -30 and 30.
    Director(Start("lower", "q0", 50) + ", " + Start("upper", "p0", -50) + Steps("q", {"A"}, 50) +
             Steps("p", {"A"}, -50) +
             R"(, "late": {"type": "TestLogAction", "position": [0, 30]},
                  "early": {"type": "TestLogAction", "position": [0, -30]},
                  "solo": {"type": "DialogueContinuityStartNode", "position": [0, 100], "firstNode": "s"},
                  "s": {"type": "DialogueContinuityStepNode", "position": [0, 100], "dialogueNodeId": "B",
                        "stopActions": ["late", "early"]})");
    EXPECT_EQ(Ran(), (std::vector<std::string>{"p0-go", "q0-go", "early", "late"}));
}

TEST_F(DialogueContinuityTest, AFailingActionIsLoggedAndTheNextOneStillRuns) {
    // Has to be announced before Director, because the action already fails during the first pass.
    ExpectError("Error Running Nodebroken: it broke");
    const Ref<DialogueContinuityDirector> director = Director(Start("start", "s", 0) + R"(,
        "s": {"type": "DialogueContinuityStepNode", "dialogueNodeId": "A", "stopActions": ["broken", "after"]},
        "broken": {"type": "TestLogAction", "position": [0, 0], "fail": true},
        "after": {"type": "TestLogAction", "position": [0, 10]})");
    EXPECT_EQ(Ran(), (std::vector<std::string>{"after"}));
    const auto* broken = dynamic_cast<ContinuityActionNode*>(director->graph.FindNode("broken"));
    EXPECT_EQ(broken->status, ContinuityActionNode::Status::Error);
}

// The first pass finds the quest not started and fires "begin", which starts it. The further pass
// lets s through, firing "passed", and stops at t, firing "waiting". A pass too many would show as
// a repeated name.
TEST_F(DialogueContinuityTest, AQuestStartedByAnActionCausesExactlyOneMorePass) {
    const QuestAsset* quest = MakeQuest("errand", 2);
    const std::string nodes = Start("start", "s", 0) + fmt::format(R"(,
        "s": {{"type": "QuestStartedContinuityStepNode", "quest": "quests/errand", "stopActions": ["begin"],
               "continueActions": ["passed"], "nextNode": "t"}},
        "t": {{"type": "QuestStepFinishedContinuityStepNode", "quest": "quests/errand", "stepID": "s0",
               "stopActions": ["waiting"]}},
        "begin": {{"type": "TestStartQuestAction", "quest": "quests/errand"}},
        "passed": {{"type": "TestLogAction"}},
        "waiting": {{"type": "TestLogAction"}})");
    SCOPED_TRACE(nodes);
    const Ref<DialogueContinuityDirector> director = Director(nodes);
    EXPECT_EQ(director->Paths()[0]->NextStepIndex(), 1);
    EXPECT_EQ(Ran(), (std::vector<std::string>{"passed", "waiting"}));
    // No Refresh is called here; the director moves on because it hears of the quest's change
    // itself.
    FinishCurrentStep(*quest);
    EXPECT_EQ(director->Paths()[0]->NextStepIndex(), 2) << "the step finished, heard through the quest";
}

TEST_F(DialogueContinuityTest, AStepWithoutItsSetupIsReportedWhenTheGraphLoads) {
    ExpectError("Initialization Error on empty in Continuity Director");
    // The colour is static and shared by all steps, so it is checked before the load to show that
    // the load is what changes it.
    EXPECT_EQ(ContinuityStepNodeBase::StepColor(), Color::FromHex(ContinuityStepNodeBase::DefaultStepColor));
    Director(Start("start", "empty", 0) + R"(, "empty": {"type": "DialogueContinuityStepNode"})");
    EXPECT_EQ(ContinuityStepNodeBase::StepColor(), Color::FromHex(ContinuityStepNodeBase::ErrorStepColor))
        << "graph views tint the steps";
}

} // namespace
} // namespace Velmora::Common
