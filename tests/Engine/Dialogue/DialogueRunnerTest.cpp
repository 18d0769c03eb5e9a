#include "Engine/Dialogue/DialogueRunner.h"
#include "Engine/Content/Type.h"
#include "Support/GameTest.h"

namespace Velmora {

/// A view that writes down what it is told, and finishes lines at once unless told to hold them.
class RecordingView : public MonoBehaviour, public DialogueView {
public:
    std::vector<std::string> heard;
    std::vector<DialogueOption> options;
    // Filled only while holdLines is set; calling it ends the line that is being held.
    Callback<> finish;
    // Kept from the latest RunOptions, so a test decides when, and with which index, a choice is
    // made.
    Callback<int> choose;
    bool holdLines = false;

    void RunLine(const DialogueLine& line, Callback<> onFinished) override {
        heard.push_back(line.rawText);
        if (holdLines)
            finish = onFinished;
        else
            onFinished();
    }
    void InterruptLine(const DialogueLine&, Callback<> onFinished) override {
        heard.push_back("(interrupted)");
        // Ends the line through the callback held since RunLine, so a line must be held at this
        // point. The field is emptied before the call because finishing may lead straight into
        // another RunLine that stores a new callback here.
        std::exchange(finish, {})();
        (void)onFinished;
    }
    void RunOptions(const std::vector<DialogueOption>& given, Callback<int> onSelected) override {
        options = given;
        choose = onSelected;
    }
    void DialogueComplete() override { heard.push_back("(complete)"); }
};

VELMORA_TYPE(RecordingView, MonoBehaviour) {}

namespace {

class DialogueTest : public GameTest {
public:
    // The files must exist before the object is spawned, since its runner names the project by
    // path. The events are subscribed before the first Step, so no completion can slip by
    // uncounted.
    void Load(const std::string& script) {
        AddFile("dialogue/test.dlg", script);
        AddFile("dialogue/project.json", R"({"type": "DialogueProject", "scripts": ["dialogue/test.dlg"]})");
        const Ref<SceneObject> object = Spawn(R"({"name": "Dialogue", "components": {
            "RecordingView": {},
            "DialogueRunner": {"project": "dialogue/project", "views": [".:RecordingView"]}}})");
        runner = object->GetComponent<DialogueRunner>();
        view = object->GetComponent<RecordingView>();
        runner->onDialogueComplete.Subscribe(owner, [this] {
            ++completed;
            runningAtComplete = runner->IsDialogueRunning();
        });
        runner->onNodeComplete.Subscribe(owner, [this](const std::string& node) { nodesCompleted.push_back(node); });
        Step();
    }

    // Returns everything the view has heard since Load, not just this run, because the list is
    // never cleared between runs.
    std::vector<std::string> Run(const std::string& node, int frames = 3) {
        runner->StartDialogue(node);
        Step(frames);
        return view->heard;
    }

    Ref<DialogueRunner> runner;
    Ref<RecordingView> view;
    int completed = 0;
    // Starts as true, so a false afterwards proves both that the completion handler ran and that
    // the runner had already stopped by then.
    bool runningAtComplete = true;
    std::vector<std::string> nodesCompleted;
};

using Heard = std::vector<std::string>;

TEST_F(DialogueTest, LinesShowValuesAndFollowConditions) {
    Load(R"(
declare $gold = 3
declare $name = "Ren"

=== Start
Mira: Hello, {$name}. You have {$gold} coins.
set $gold = $gold + 2.5
if $gold > 10
    Mira: Rich!
elif $gold > 5 and not visited("Start")
    Mira: Comfortable: {$gold}.
else
    Mira: Poor.
# a note for writers
Mira: {"Bye" + ", " + $name}!
)");
    // The gold goes from 3 to 3 + 2.5 = 5.5, which fails "> 10" and passes "> 5". The elif also
    // needs Start to be unvisited, and it is: a visit is counted when the node completes, not when
    // it is entered.
    EXPECT_EQ(Run("Start"), (Heard{"Mira: Hello, Ren. You have 3 coins.", "Mira: Comfortable: 5.5.", "Mira: Bye, Ren!",
                                   "(complete)"}));
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(runningAtComplete);
    EXPECT_EQ(nodesCompleted, Heard{"Start"});
    EXPECT_EQ(runner->GetVariable("$visits.Start"), DialogueValue(1.0f));
}

TEST_F(DialogueTest, AChoiceListOffersEveryChoiceAndFollowsTheOneTaken) {
    Load(R"(
declare $gold = 1
=== Shop
-> Buy tea (if $gold >= 2)
    Mira: Here.
-> Leave
    Mira: Bye.
Mira: Anything else?
-> Nothing to take (if false)
    Mira: Never.
Mira: Done.
)");
    runner->StartDialogue("Shop");
    Step();
    // The choice whose condition fails is offered too, marked as unavailable, so indexes match the
    // order in the script. With 1 gold, "Buy tea" stays at 0 and "Leave" at 1.
    ASSERT_EQ(view->options.size(), 2u);
    EXPECT_FALSE(view->options[0].isAvailable);
    EXPECT_EQ(view->options[1].line.rawText, "Leave");
    EXPECT_EQ(view->options[1].index, 1);

    view->choose(0);
    ExpectError("the choice 0 cannot be taken");
    // A refused choice leaves the list open, so the same callback can still be used for a valid
    // one.
    EXPECT_TRUE(runner->IsDialogueRunning());
    view->choose(1);
    // No Step is needed here: this view finishes lines at once, so the rest runs inside the choose
    // call. The second list has no available choice and is passed over without being offered.
    EXPECT_EQ(view->heard, (Heard{"Mira: Bye.", "Mira: Anything else?", "Mira: Done.", "(complete)"}));
}

TEST_F(DialogueTest, ADialogueNeverCompletesInsideTheCallThatStartsIt) {
    Load(R"(
=== Empty
=== Commands
<<note a>>
<<note b>>
=== Second
Ren: Again.
)");
    std::vector<std::string> notes;
    runner->AddCommandHandler("note",
                              std::function<void(std::string)>([&](std::string word) { notes.push_back(word); }));

    runner->StartDialogue("Empty");
    // Even a node without content stays running until the next frame, so a caller can finish its
    // own setup after StartDialogue before any completion arrives.
    EXPECT_TRUE(runner->IsDialogueRunning());
    EXPECT_EQ(completed, 0);
    Step();
    EXPECT_EQ(completed, 1);

    // Instant commands run one after another within one frame, and a new dialogue may start on completion.
    runner->onDialogueComplete.Subscribe(owner, [this] {
        if (completed == 2)
            runner->StartDialogue("Second");
    });
    runner->StartDialogue("Commands");
    EXPECT_TRUE(notes.empty());
    Step();
    EXPECT_EQ(notes, (Heard{"a", "b"}));
    EXPECT_EQ(completed, 2);
    EXPECT_TRUE(runner->IsDialogueRunning());
    Step();
    EXPECT_EQ(completed, 3);
    EXPECT_EQ(view->heard.back(), "(complete)");
}

TEST_F(DialogueTest, CommandWordsBecomeParametersWithDefaults) {
    Load(R"(
=== Start
<<move ren gate>>
<<move ren gate 2.5 "" -f>>
<<move ren>>
<<move ren gate fast>>
<<nothing>>
Ren: Still here.
)");
    // Declared before the handler that captures it by reference, and alive until the last Step of
    // the test.
    std::vector<std::string> calls;
    runner->AddCommandHandler(
        "move",
        std::function<void(std::string, std::string, float, std::string, std::string)>(
            [&](std::string who, std::string to, float speed, std::string anim, std::string flag) {
                calls.push_back(fmt::format("{} {} {} [{}] [{}]", who, to, speed, anim, flag));
            }),
        {"0", "walk", ""});
    // Three of the five parameters have defaults, which gives the range of 2 to 5 words. The
    // command name itself is not counted, so "move ren" has 1.
    ExpectError("test.dlg: line 5: the command \"move\" takes 2 to 5 words, not 1");
    ExpectError("line 6: move: \"fast\" is no number");
    ExpectError("line 7: there is no command \"nothing\"");
    EXPECT_EQ(Run("Start"), (Heard{"Ren: Still here.", "(complete)"}));
    // The first call takes all three defaults: 0, "walk" and an empty flag. In the second the
    // quoted "" counts as a given word, so the animation is empty instead of "walk". The calls
    // with mistakes never reach the handler, and the dialogue goes on after them.
    EXPECT_EQ(calls, (Heard{"ren gate 0 [walk] []", "ren gate 2.5 [] [-f]"}));
}

TEST_F(DialogueTest, ARoutineCommandHoldsTheDialogueUntilItEnds) {
    Load(R"(
=== Start
Ren: Before.
<<wait 0.5>>
Ren: After.
)");
    runner->StartDialogue("Start");
    Step(2);
    EXPECT_EQ(view->heard, Heard{"Ren: Before."});
    // After 0.4 the wait of 0.5 still holds the dialogue; the next 0.2 brings the total to at
    // least 0.6 and releases it.
    Advance(0.4);
    EXPECT_EQ(view->heard.size(), 1u);
    Advance(0.2);
    EXPECT_EQ(view->heard, (Heard{"Ren: Before.", "Ren: After.", "(complete)"}));
}

TEST_F(DialogueTest, JumpsCompleteTheNodeAndCountItsVisit) {
    Load(R"(
=== Start
Ren: One.
jump Next
Ren: Never.
=== Next
if visited("Start")
    Ren: Been there {visit_count("Start")} time.
stop
Ren: Never either.
)");
    // The jump completes Start before Next begins, so its visit count is already 1 when Next asks.
    // Lines after a jump or a stop are not run, yet the stop still completes its node.
    EXPECT_EQ(Run("Start"), (Heard{"Ren: One.", "Ren: Been there 1 time.", "(complete)"}));
    EXPECT_EQ(nodesCompleted, (Heard{"Start", "Next"}));
}

TEST_F(DialogueTest, StoppingEndsTheDialogueAndIgnoresLateCallbacks) {
    Load(R"(
=== Start
Ren: Hold on.
Ren: Never shown.
)");
    view->holdLines = true;
    runner->StartDialogue("Start");
    Step();
    // A second start is reported as an error and leaves the running dialogue as it was, unlike the
    // unknown node at the end of the test, which throws.
    runner->StartDialogue("Start");
    ExpectError("cannot start the dialogue node \"Start\" while \"Start\" runs");
    runner->Stop();
    EXPECT_FALSE(runner->IsDialogueRunning());
    // Stop completes the dialogue within the call, with no frame in between.
    EXPECT_EQ(completed, 1);
    // The callback belongs to a line of the stopped dialogue. Had it still counted, the second
    // line would be heard after "(complete)".
    std::exchange(view->finish, {})();
    Step();
    EXPECT_EQ(view->heard, (Heard{"Ren: Hold on.", "(complete)"}));
    EXPECT_THROW(runner->StartDialogue("Missing"), ArgumentError);
}

TEST_F(DialogueTest, AnInterruptAsksTheViewForTheRestOfTheLine) {
    Load(R"(
=== Start
Ren: A long line.
)");
    view->holdLines = true;
    runner->StartDialogue("Start");
    Step();
    runner->RequestInterrupt();
    Step();
    // The view finishes the held line when it is interrupted, which lets the dialogue move on and
    // complete.
    EXPECT_EQ(view->heard, (Heard{"Ren: A long line.", "(interrupted)", "(complete)"}));
}

TEST_F(DialogueTest, MistakesWhileRunningAreReportedAndPassedOver) {
    Load(R"(
declare $count = 0
=== Start
Ren: {$missing}
set $count = "many"
if $count
    Ren: Never.
Ren: {nothing()}
Ren: End.
)");
    // Each faulty line is skipped by itself. The failed set leaves $count as the number 0, and a
    // number is no condition, so the next line is reported as well and its body is not run.
    ExpectError("line 4: the variable $missing is neither set nor declared");
    ExpectError("line 5: $count holds a number, not a string");
    ExpectError("line 6: true or false was expected");
    ExpectError("line 8: there is no function \"nothing\"");
    EXPECT_EQ(Run("Start"), (Heard{"Ren: End.", "(complete)"}));
}

TEST_F(DialogueTest, TheContentCheckFindsMistakesInScriptsAndProjects) {
    AddFile("dialogue/broken.dlg", "=== A\nif\n=== B\njump Nowhere\n");
    AddFile("dialogue/broken-project.json", R"({"type": "DialogueProject", "scripts": ["dialogue/broken.dlg"]})");
    const std::vector<std::string> mistakes = Content::CheckAll();
    const auto has = [&](std::string_view text) {
        return std::ranges::any_of(mistakes, [&](const std::string& m) { return m.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(has("dialogue/broken.dlg: line 2: ")) << testing::PrintToString(mistakes);
    EXPECT_TRUE(has("dialogue/broken.dlg: line 4: there is no node \"Nowhere\" to jump to"))
        << testing::PrintToString(mistakes);
}

} // namespace
} // namespace Velmora
