/*
 * Checks what happens inside a running step: its behaviours begin with it, may finish it through
 * timers, conditions, triggers or events, and end with it. Quests are built from lists of
 * behaviour JSON, one list for each step, and the runner inherited from the fixture plays them
 * while Step and Advance move time on. Four flag variables shared by the tests make the effects
 * visible, as a flag is raised when a behaviour begins and lowered when its step ends. Several
 * tests cover reports that arrive too late, which must change nothing.
 */
#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/Quests/QuestBehaviours.h"
#include "Common/Quests/QuestFixture.h"

namespace Velmora {

using namespace Common;

namespace {

// These are node bodies without a name; the name comes from the pair in which a test places them.
constexpr const char* OneFrame = R"({"type": "AutoAdvanceBehaviourNode", "mode": "OneFrame"})";
constexpr const char* Manual = R"({"type": "ManualNextStepTrigger"})";

// Doubled braces are how fmt writes a literal brace, so only the inner pair in quotes is replaced
// by the path.
std::string Flag(const std::string& path) {
    return fmt::format(R"({{"type": "ControlFlagBehaviourNode", "flag": "{}"}})", path);
}

} // namespace

class QuestStepsTest : public QuestTest {
protected:
    QuestStepsTest() {
        during = AddAsset<FlagVariable>("vars/during", R"({"type": "FlagVariable", "_id": "during", "scope": "Game"})");
        after = AddAsset<FlagVariable>("vars/after", R"({"type": "FlagVariable", "_id": "after", "scope": "Game"})");
        both = AddAsset<FlagVariable>("vars/both", R"({"type": "FlagVariable", "_id": "both", "scope": "Game"})");
        // The scope is System where the other three use Game. A Game flag keeps its value through
        // a save, while this one belongs to the session, and the resume test depends on that
        // difference.
        scene = AddAsset<FlagVariable>("vars/scene", R"({"type": "FlagVariable", "_id": "scene", "scope": "System"})");
    }

    const FlagVariable* during;
    const FlagVariable* after;
    const FlagVariable* both;
    const FlagVariable* scene;
};

TEST_F(QuestStepsTest, OnlyTheFirstOfTwoReportsFinishesTheStep) {
    // Each group in the outer list is a StepSpec: first its pairs of name and JSON, then an id
    // that may be left out. Without one the steps are called s0, s1 and so on.
    const QuestAsset* quest = MakeQuest("race", {{{{"a", OneFrame}, {"b", OneFrame}}}, {{{"c", Manual}}}});
    runner.OnQuestTriggered(*quest);
    Step();
    // Both timers end in the same frame. The first report finishes s0; if the second were accepted
    // as well, it could carry the quest past step 1.
    EXPECT_EQ(runner.GetQuestStepIndex(*quest), 1);
    EXPECT_EQ(Logged("Auto Advance - Timer Finished"), 2);
    // The second report finds its step no longer active, and this line in the log is the proof
    // that it arrived and was dropped.
    EXPECT_EQ(Logged("OnFinishCondition ignored. IsActive: false, isSkip: false"), 1);
}

TEST_F(QuestStepsTest, AOneFrameAutoAdvanceFinishesItsStepOneFrameLater) {
    const QuestAsset* quest = MakeQuest("blink", {{{{"a", OneFrame}}}, {}});
    runner.OnQuestTriggered(*quest);
    // The step must outlast the call that triggered it, as the advance waits for the next frame.
    EXPECT_EQ(runner.GetQuestStepIndex(*quest), 0);
    Step();
    EXPECT_EQ(runner.GetQuestStepIndex(*quest), 1);
}

TEST_F(QuestStepsTest, ATimedAdvanceGoesOnAcrossASceneChange) {
    const QuestAsset* quest =
        MakeQuest("walk", {{{{"a", R"({"type": "AutoAdvanceBehaviourNode", "mode": "Time", "time": 1})"}}}, {}});
    runner.OnQuestTriggered(*quest);
    Advance(0.5);
    LoadScene();
    EXPECT_EQ(runner.GetQuestStepIndex(*quest), 0);
    // 0.5 before the scene change and 0.6 after it make 1.1, just over the time of 1. A timer
    // restarted by the load would stand at 0.6 and the step would still be running.
    Advance(0.6);
    EXPECT_EQ(runner.GetQuestStepIndex(*quest), 1);
}

TEST_F(QuestStepsTest, AControlFlagIsUpExactlyWhileItsStepIsActive) {
    const QuestAsset* quest = MakeQuest("guard", {{{{"f", Flag("vars/scene")}}}, {}});
    EXPECT_FALSE(scene->IsUp());
    runner.OnQuestTriggered(*quest);
    EXPECT_EQ(scene->Value(), 1);
    FinishCurrentStep(*quest);
    EXPECT_EQ(scene->Value(), 0);
}

TEST_F(QuestStepsTest, AResumedStepDoesNotRaiseASavedFlagAgain) {
    const QuestAsset* quest = MakeQuest("guard", {{}, {{{"f", Flag("vars/during")}, {"g", Flag("vars/scene")}}}, {}});
    AddAsset<QuestAssetRefs>("quests/refs", R"({"type": "QuestAssetRefs", "allItems": {"guid-guard": "quests/guard"}})");
    runner.OnQuestTriggered(*quest);
    // Finishing the empty first step begins s1, which raises both flags.
    FinishCurrentStep(*quest);
    ASSERT_EQ(during->Value(), 1);

    // The load of a save made now: the saved board already holds the raise, the session board does not.
    scene->Reset();
    QuestRunner loaded;
    // The flag saved as 1 must stay at 1 and not be raised a second time, while the session flag,
    // just reset to 0, must be raised again to 1.
    loaded.LoadSaveData(runner.GetSaveData(), *Content::Load<QuestAssetRefs>("quests/refs"));
    EXPECT_EQ(during->Value(), 1);
    EXPECT_EQ(scene->Value(), 1);
    // The resumed step still has to lower both flags when it ends, including the one it did not
    // raise itself.
    loaded.TriggerStepAdvance(*quest, "s1");
    EXPECT_EQ(during->Value(), 0);
    EXPECT_EQ(scene->Value(), 0);
}

TEST_F(QuestStepsTest, TheQuestFlagsOfTheRunGiveWayToThoseOfTheEnd) {
    // One flag is in both lists, so it must be up during the run and still up after it. Another is
    // named twice in the second list, yet its value ends at 1.
    const QuestAsset* quest = MakeQuest("flags", 1,
                                        R"("flagsToRaiseDuring": ["vars/both", "vars/during"],
                                           "flagsToRaiseAfter": ["vars/both", "vars/after", "vars/after"])");
    runner.OnQuestTriggered(*quest);
    EXPECT_EQ(both->Value(), 1);
    EXPECT_EQ(during->Value(), 1);
    EXPECT_EQ(after->Value(), 0);
    FinishCurrentStep(*quest);
    EXPECT_EQ(both->Value(), 1);
    EXPECT_EQ(during->Value(), 0);
    EXPECT_EQ(after->Value(), 1);
}

TEST_F(QuestStepsTest, SkippingFinishesTheStepsBetweenWithoutTheirCallbacks) {
    const QuestAsset* quest = MakeQuest("skip", 5);
    runner.OnQuestTriggered(*quest);
    const std::shared_ptr<QuestInstance> instance = runner.GetOrCreateInstance(*quest);
    int refreshes = 0;
    // Subscribing after the trigger keeps the refreshes of the quest's start out of the count.
    instance->Refreshed.Subscribe(owner, [&] {
        ++refreshes;
        // Every step started on the way is marked skipped, except the target.
        if (QuestStepInstance* current = instance->CurrentStep(); current && current->IsActive()) {
            // The mark has to be set before listeners hear of the step: at indices 1 and 2 it
            // reads true, at the target index 3 false.
            EXPECT_EQ(current->IsSkip(), instance->CurrentStepIndex() < 3);
        }
    });
    instance->SkipTo(3);
    EXPECT_EQ(instance->CurrentStepIndex(), 3);
    for (int step = 0; step < 3; ++step)
        EXPECT_TRUE(instance->Steps()[step]->IsComplete()) << step;
    EXPECT_TRUE(instance->Steps()[3]->IsActive());
    EXPECT_FALSE(instance->Steps()[3]->IsSkip());
    // Three steps are passed, from 0 to 3, with two refreshes for each, which gives 6.
    EXPECT_EQ(refreshes, 6);

    // A skipped step ignores its finish condition; the target step takes its own.
    instance->Steps()[1]->OnFinishCondition();
    EXPECT_EQ(instance->CurrentStepIndex(), 3);
    runner.TriggerStepAdvance(*quest, "s3");
    EXPECT_EQ(instance->CurrentStepIndex(), 4);
}

TEST_F(QuestStepsTest, ALoadedIndexCompletesTheStepsBeforeItAndBeginsIt) {
    const QuestAsset* quest = MakeQuest("four", 4);
    const std::shared_ptr<QuestInstance> instance = runner.GetOrCreateInstance(*quest);
    // Index 2 is the step to resume, so steps 0 and 1 count as complete without having run here,
    // and step 3 stays untouched.
    instance->LoadSaveData({2}, {});
    EXPECT_TRUE(instance->Steps()[0]->IsComplete());
    EXPECT_TRUE(instance->Steps()[1]->IsComplete());
    EXPECT_TRUE(instance->Steps()[2]->IsActive());
    EXPECT_TRUE(instance->Steps()[2]->IsResumed());
    EXPECT_FALSE(instance->Steps()[3]->IsActive());
    EXPECT_FALSE(instance->Steps()[3]->IsComplete());
}

TEST_F(QuestStepsTest, BehavioursAfterAnInstantFinishNeverBeginNorComplete) {
    // "a" finishes the step as it begins; the flag behaviour after it must neither raise nor lower.
    const QuestAsset* quest = MakeQuest(
        "instant", {{{{"a", R"({"type": "OnConditionNextStepBehaviour", "condition": {"targetVariable": "vars/after",
                       "check": {"type": "FlagVariable.Check", "IsUp": false}}})"},
                      {"f", Flag("vars/scene")}}},
                    {}});
    // The flag under test is down from the start, so the condition already holds when the step
    // begins, and the step ends within this call.
    runner.OnQuestTriggered(*quest);
    EXPECT_EQ(runner.GetQuestStepIndex(*quest), 1);
    EXPECT_EQ(scene->Value(), 0);
    const QuestStepInstance& first = *runner.GetOrCreateInstance(*quest)->Steps()[0];
    // HasBegun stays true for the behaviour that ended the step, which tells it apart from the one
    // that never got its turn.
    EXPECT_TRUE(first.Behaviours()[0]->HasBegun());
    EXPECT_FALSE(first.Behaviours()[1]->HasBegun());
}

TEST_F(QuestStepsTest, ADelayThatComesDueAfterItsStepEndedBeginsNothing) {
    // The text for "d" closes its own object and goes on with a second node, "f". The fixture
    // lists only "d" and "m" as behaviours of the step, so "f" exists in the quest but nothing
    // except the delay can begin it.
    const QuestAsset* quest = MakeQuest(
        "late", {{{{"d", R"({"type": "DelayBehaviourNode", "mode": "Time", "time": 1, "target": "f"}, "f": )" +
                              Flag("vars/scene")},
                   {"m", Manual}}},
                 {}});
    runner.OnQuestTriggered(*quest);
    FinishCurrentStep(*quest);
    // 1.5 is well past the delay of 1, but the step was finished before that, so the flag must
    // stay down.
    Advance(1.5);
    EXPECT_EQ(scene->Value(), 0);

    // On time, the delayed behaviour begins and ends with the step.
    runner.ClearQuestState(*quest);
    runner.OnQuestTriggered(*quest);
    Advance(1.5);
    EXPECT_EQ(scene->Value(), 1);
    FinishCurrentStep(*quest);
    EXPECT_EQ(scene->Value(), 0);
}

TEST_F(QuestStepsTest, ConditionAndTriggerBehavioursFinishOnTheirVariable) {
    const QuestAsset* quest = MakeQuest(
        "vars", {{{{"c", R"({"type": "OnConditionNextStepBehaviour", "condition": {"targetVariable": "vars/after",
                       "check": {"type": "FlagVariable.Check", "IsUp": true}}})"}}},
                 {{{"t", R"({"type": "OnTriggerNextStepBehaviour", "trigger": "vars/during"})"}}},
                 {}});
    runner.OnQuestTriggered(*quest);
    EXPECT_EQ(runner.GetQuestStepIndex(*quest), 0);
    // Raising the flag finishes the step at once; no frame has to pass before the index changes.
    after->Raise();
    EXPECT_EQ(runner.GetQuestStepIndex(*quest), 1);
    after->Lower();
    during->Raise();
    EXPECT_EQ(runner.GetQuestStepIndex(*quest), 2);
    // The listeners went with their steps.
    during->Raise();
    EXPECT_EQ(runner.GetQuestStepIndex(*quest), 2);
}

TEST_F(QuestStepsTest, TheNodesEventsReachTheRunningStep) {
    const QuestAsset* quest = MakeQuest("events", {{{{"m", Manual}}}, {}});
    runner.OnQuestTriggered(*quest);
    // Fire is called on the node of the asset, not on a step instance, and must still reach the
    // step that the runner is playing.
    dynamic_cast<const ManualNextStepTrigger*>(quest->FindNode("m"))->Fire();
    EXPECT_EQ(runner.GetQuestStepIndex(*quest), 1);
    // The second step has no behaviours at all, so the trigger of the step node itself is enough
    // to finish it.
    quest->GetNode("s1")->FireAdvanceTrigger();
    EXPECT_TRUE(runner.IsQuestComplete(*quest));
}

TEST_F(QuestStepsTest, BadQuestsFailToRun) {
    // Only the step ids clash here; the node names are still s0 and s1. The check therefore
    // concerns ids and fails as the instance is created, before any trigger.
    const QuestAsset* twins = MakeQuest("twins", {{{}, "same"}, {{}, "same"}});
    EXPECT_THROW(runner.GetOrCreateInstance(*twins), ArgumentError);
    // A quest without nodes can be loaded and counted, and fails only when it is triggered.
    const QuestAsset* empty = AddAsset<QuestAsset>("quests/empty", R"({"type": "QuestAsset", "nodes": {}})");
    EXPECT_EQ(empty->StepCount(), 0);
    EXPECT_THROW(runner.OnQuestTriggered(*empty), InvalidOperationError);
}

} // namespace Velmora
