/*
 * Drives a QuestRunner through the life of a quest: never triggered, running, complete, repeated,
 * cleared, saved, loaded and skipped. The quests are chains of steps that wait to be told to
 * finish, so a test moves one forward with FinishCurrentStep, TriggerStepAdvance or a skip call
 * and then asks the runner for its state. A step index of -1 means the quest has not begun, and an
 * index equal to the number of steps means it is complete. Refused requests are checked through
 * the log, whose counts add up over a test, so the order of the calls matters.
 */
#include "Common/Quests/Achievements.h"
#include "Common/Quests/QuestFixture.h"

namespace Velmora {

using namespace Common;

using QuestRunnerTest = QuestTest;

// A quest with no instance must answer queries by name and by asset alike, without throwing.
TEST_F(QuestRunnerTest, AQuestNeverTriggeredIsNeitherActiveNorCompleteAndMayRun) {
    const QuestAsset* quest = MakeQuest("herbs", 3);
    EXPECT_FALSE(runner.IsQuestActive(*quest));
    EXPECT_FALSE(runner.IsQuestActive("herbs"));
    EXPECT_FALSE(runner.IsQuestComplete(*quest));
    EXPECT_EQ(runner.GetQuestStepIndex(*quest), -1);
    EXPECT_TRUE(runner.IsQuestAvailableToRun(*quest));
    EXPECT_FALSE(runner.IsQuestStepComplete("herbs", "s0"));
    EXPECT_FALSE(runner.IsQuestStepActive(*quest->GetNode("s0")));
    // Comes last on purpose: none of the queries above may create an instance as a side effect,
    // since that would add an entry to the save.
    EXPECT_TRUE(runner.GetSaveData().questInstances.empty());
}

TEST_F(QuestRunnerTest, StepsRunInChainOrderUntilTheQuestIsComplete) {
    const QuestAsset* quest = MakeQuest("herbs", 3);
    runner.OnQuestTriggered(*quest);
    EXPECT_TRUE(runner.IsQuestActive("herbs"));
    EXPECT_FALSE(runner.IsQuestAvailableToRun(*quest));
    for (int step = 0; step < 3; ++step) {
        // At the top of the loop the index equals the number of steps finished so far: 0, 1, 2.
        // FinishCurrentStep then looks up the current step's id and advances that one.
        EXPECT_EQ(runner.GetQuestStepIndex(*quest), step);
        EXPECT_TRUE(runner.IsQuestStepActive("herbs", fmt::format("s{}", step)));
        FinishCurrentStep(*quest);
    }
    EXPECT_TRUE(runner.IsQuestComplete(*quest));
    EXPECT_TRUE(runner.IsQuestComplete("herbs"));
    EXPECT_FALSE(runner.IsQuestActive(*quest));
    // The index moves one past the last step, so three steps with indices 0 to 2 end at 3.
    EXPECT_EQ(runner.GetQuestStepIndex(*quest), 3);
    for (const std::string& step : quest->FindStepIds()) {
        EXPECT_TRUE(runner.IsQuestStepComplete("herbs", step));
        EXPECT_TRUE(runner.IsQuestStepComplete(*quest->GetNode(step)));
        EXPECT_FALSE(runner.IsQuestStepActive("herbs", step));
        EXPECT_FALSE(runner.IsQuestStepActive(*quest->GetNode(step)));
    }
    // Complete and not repeatable: a new trigger does nothing.
    runner.OnQuestTriggered(*quest);
    EXPECT_TRUE(runner.IsQuestComplete(*quest));

    // A complete quest keeps its key in the save with an empty optional as the value. That differs
    // from a missing key, which stands for a quest that has no state at all.
    const QuestRunner::SaveData saved = runner.GetSaveData();
    ASSERT_TRUE(saved.questInstances.Contains("guid-herbs"));
    EXPECT_FALSE(saved.questInstances.At("guid-herbs").has_value());
}

TEST_F(QuestRunnerTest, ARepeatableQuestRunsAFreshInstanceFromItsFirstStep) {
    const QuestAsset* quest = MakeQuest("patrol", 2, R"("repeatable": true)");
    runner.OnQuestTriggered(*quest);
    // Holding the shared pointer keeps the first instance alive to the end of the test. The second
    // instance therefore cannot be given the same address, which makes the comparison below
    // reliable.
    const std::shared_ptr<QuestInstance> first = runner.GetOrCreateInstance(*quest);
    FinishCurrentStep(*quest);
    FinishCurrentStep(*quest);
    ASSERT_TRUE(runner.IsQuestComplete(*quest));
    // For a repeatable quest, complete and available hold at the same time; without the flag,
    // completion rules out another run.
    EXPECT_TRUE(runner.IsQuestAvailableToRun(*quest));

    runner.OnQuestTriggered(*quest);
    EXPECT_TRUE(runner.IsQuestActive("patrol"));
    EXPECT_EQ(runner.GetQuestStepIndex(*quest), 0);
    const std::shared_ptr<QuestInstance> second = runner.GetOrCreateInstance(*quest);
    EXPECT_NE(second, first);
    EXPECT_TRUE(runner.IsQuestStepActive("patrol", "s0"));
    // s1 was finished in the first run, so a true result here would mean progress had leaked into
    // the new instance.
    EXPECT_FALSE(runner.IsQuestStepComplete("patrol", "s1"));
}

TEST_F(QuestRunnerTest, AdvancesThatCannotApplyWarnAndChangeNothing) {
    const QuestAsset* quest = MakeQuest("herbs", 2);
    // The quest exists but was never triggered, so the advance is refused for the quest as a
    // whole, before the state of the step matters.
    runner.TriggerStepAdvance(*quest, "s0");
    EXPECT_EQ(Logged("Tried to trigger manual step advance for Quest Step with Id s0 in quest herbs, but the quest is "
                     "not active, so it was ignored"),
              1);
    EXPECT_FALSE(runner.IsQuestActive(*quest));

    runner.OnQuestTriggered(*quest);
    // The quest now runs at s0, so s1 is a real step whose turn has not come. The warning speaks
    // of the step this time, not of the quest.
    runner.TriggerStepAdvance(*quest, "s1");
    EXPECT_EQ(Logged("Tried to trigger manual step advance for Quest Step with Id s1 in quest herbs, but it is not "
                     "active, so it was ignored"),
              1);
    runner.TriggerStepAdvance("herbs", "nowhere");
    EXPECT_EQ(Logged("No Quest Step found with Id nowhere in quest herbs"), 1);
    // Asking about an unknown step logs the same message as trying to advance it, which is why the
    // count rises from 1 to 2.
    EXPECT_FALSE(runner.IsQuestStepActive("herbs", "nowhere"));
    EXPECT_EQ(Logged("No Quest Step found with Id nowhere in quest herbs"), 2);
    // An unknown quest name must not throw, and it must leave the other quest at step 0.
    runner.TriggerStepAdvance("no-such-quest", "s0");
    EXPECT_EQ(runner.GetQuestStepIndex(*quest), 0);

    FinishCurrentStep(*quest);
    FinishCurrentStep(*quest);
    runner.TriggerStepAdvance(*quest, "s1");
    // Logged matches part of a message and counts from the start of the test. The two hits are the
    // advance before the trigger and the one after completion; the warning about s1 has other
    // wording and does not match.
    EXPECT_EQ(Logged("but the quest is not active, so it was ignored"), 2);
    EXPECT_TRUE(runner.IsQuestComplete(*quest));
}

TEST_F(QuestRunnerTest, ClearingARunningQuestCancelsItAndForgetsIt) {
    const QuestAsset* quest = MakeQuest("herbs", 2);
    runner.OnQuestTriggered(*quest);
    // The runner forgets the instance when it is cleared, so the test keeps its own reference to
    // see that the instance was stopped and not merely dropped.
    const std::shared_ptr<QuestInstance> instance = runner.GetOrCreateInstance(*quest);
    runner.ClearQuestState(*quest);
    EXPECT_EQ(Logged("Cancellings Quest herbs"), 1);
    EXPECT_FALSE(instance->IsRunning());
    EXPECT_FALSE(instance->Steps()[0]->IsActive());
    EXPECT_FALSE(runner.IsQuestActive("herbs"));
    EXPECT_TRUE(runner.GetSaveData().questInstances.empty());
    // Clearing leaves the quest as if never triggered, so it may run again although it is not
    // repeatable.
    EXPECT_TRUE(runner.IsQuestAvailableToRun(*quest));
}

TEST_F(QuestRunnerTest, ListeningNeverChangesQuestState) {
    const QuestAsset* quest = MakeQuest("patrol", 1, R"("repeatable": true)");
    const QuestAsset* untouched = MakeQuest("untouched", 1);
    int refreshes = 0;
    const Callback<> listener(owner, [&] { ++refreshes; });
    runner.RegisterRefreshListener(*untouched, listener);
    // Registering a listener for a quest without state must not leave an entry behind in the save.
    EXPECT_FALSE(runner.GetSaveData().questInstances.Contains("guid-untouched"));

    runner.OnQuestTriggered(*quest);
    FinishCurrentStep(*quest);
    ASSERT_TRUE(runner.IsQuestComplete(*quest));
    // The listener joins this quest only after its first run, so that run adds nothing to the
    // count.
    runner.RegisterRefreshListener(*quest, listener);
    EXPECT_TRUE(runner.IsQuestComplete(*quest));
    // The value must still be empty: had registering created a fresh instance, the finished quest
    // would be saved as one that is not complete.
    EXPECT_FALSE(runner.GetSaveData().questInstances.At("guid-patrol").has_value());

    // A listener of a complete quest hears the next run of it.
    runner.OnQuestTriggered(*quest);
    // Starting the run refreshes twice, and finishing its single step refreshes twice more, which
    // gives 2 and then 4.
    EXPECT_EQ(refreshes, 2);
    FinishCurrentStep(*quest);
    EXPECT_EQ(refreshes, 4);
}

TEST_F(QuestRunnerTest, ASaveResumesRunningIdleAndCompleteQuests) {
    const QuestAsset* running = MakeQuest("running", 4);
    const QuestAsset* idle = MakeQuest("idle", 2);
    const QuestAsset* done = MakeQuest("done", 1);
    // The save knows quests by guid alone, so loading needs this table to get from a guid to its
    // quest asset.
    AddAsset<QuestAssetRefs>("quests/refs", R"({"type": "QuestAssetRefs", "allItems": {
        "guid-running": "quests/running", "guid-idle": "quests/idle", "guid-done": "quests/done"}})");
    QuestRunner::SaveData data;
    // The three entries cover the three forms a saved quest can take: index 2 is a run at its
    // third step, -1 an instance that has not begun, and an empty optional a finished quest.
    data.questInstances["guid-running"] = QuestInstance::SaveData{2};
    data.questInstances["guid-idle"] = QuestInstance::SaveData{-1};
    data.questInstances["guid-done"] = std::nullopt;

    // A second runner starts without quest state, so whatever it reports about these quests comes
    // from the save.
    QuestRunner loaded;
    loaded.LoadSaveData(data, *Content::Load<QuestAssetRefs>("quests/refs"));
    EXPECT_TRUE(loaded.IsQuestStepComplete("running", "s0"));
    EXPECT_TRUE(loaded.IsQuestStepComplete("running", "s1"));
    EXPECT_TRUE(loaded.IsQuestStepActive("running", "s2"));
    EXPECT_FALSE(loaded.IsQuestStepActive("running", "s3"));
    EXPECT_FALSE(loaded.IsQuestStepComplete("running", "s3"));
    EXPECT_FALSE(loaded.IsQuestActive(*idle));
    EXPECT_TRUE(loaded.IsQuestAvailableToRun(*idle));
    EXPECT_TRUE(loaded.IsQuestComplete(*done));
    // Saving right after loading must give back equal data, including the -1 entry and the empty
    // one.
    EXPECT_EQ(loaded.GetSaveData().questInstances, data.questInstances);

    // The resumed quest finishes into the runner that loaded it.
    loaded.TriggerStepAdvance(*running, "s2");
    loaded.TriggerStepAdvance(*running, "s3");
    EXPECT_TRUE(loaded.IsQuestComplete("running"));
    loaded.OnQuestTriggered(*idle);
    EXPECT_TRUE(loaded.IsQuestActive("idle"));
}

TEST_F(QuestRunnerTest, ASavedQuestThatNoTableKnowsFailsTheLoad) {
    AddAsset<QuestAssetRefs>("quests/refs", R"({"type": "QuestAssetRefs", "allItems": {}})");
    QuestRunner::SaveData data;
    // The table is empty, so the guid cannot be resolved. The load throws instead of quietly
    // leaving the quest out.
    data.questInstances["guid-gone"] = QuestInstance::SaveData{0};
    EXPECT_THROW(runner.LoadSaveData(data, *Content::Load<QuestAssetRefs>("quests/refs")), MissingKeyError);
}

TEST_F(QuestRunnerTest, SkippingRunsTheFinishConditionsUpToTheTarget) {
    const QuestAsset* quest = MakeQuest("herbs", 4);
    runner.OnQuestTriggered(*quest);
    runner.SkipQuestTo(*quest, "s2");
    EXPECT_TRUE(runner.IsQuestStepActive("herbs", "s2"));
    // A skip ends by logging the state it reached. While the quest runs that text includes the
    // current step; once complete it has the state alone.
    EXPECT_EQ(Logged("Quest state of quest herbs: Running\nCurrent Step - (Index: 2) (ID: s2)"), 1);
    runner.SkipQuestToComplete(*quest);
    EXPECT_TRUE(runner.IsQuestComplete(*quest));
    EXPECT_EQ(Logged("Quest state of quest herbs: Complete"), 1);
}

TEST_F(QuestRunnerTest, ASkipThatCannotAdvanceStopsWithAWarning) {
    const QuestAsset* quest = MakeQuest("stuck", 2);
    // The first skip meets a quest that was never triggered, the next one an instance that exists
    // but has not begun. Both stop at -1 with the same warning, hence the count of 2.
    runner.SkipQuestToComplete(*quest);
    runner.GetOrCreateInstance(*quest);
    runner.SkipQuestTo(*quest, "s1");
    EXPECT_EQ(Logged("Skipping quest stuck stopped at step -1: the quest does not advance"), 2);
    EXPECT_FALSE(runner.IsQuestActive(*quest));
    // A skip to an unknown step throws, unlike TriggerStepAdvance, which logs a message and
    // carries on.
    EXPECT_THROW(runner.SkipQuestTo(*quest, "nowhere"), MissingKeyError);
}

TEST_F(QuestRunnerTest, SkippingToAStepIndexStopsThereAtTheEndOrWhereNothingAdvances) {
    const QuestAsset* quest = MakeQuest("herbs", 3);
    runner.OnQuestTriggered(*quest);
    runner.SkipQuestToStepIndex(*quest, 2);
    EXPECT_EQ(runner.GetQuestStepIndex(*quest), 2);
    // 9 lies beyond the last step, so the skip runs on from step 2 until the quest is complete and
    // needs no exact index.
    runner.SkipQuestToStepIndex(*quest, 9);
    EXPECT_TRUE(runner.IsQuestComplete(*quest));

    const QuestAsset* idle = MakeQuest("idle", 2);
    // Creating the instance without a trigger leaves it at -1, where there is no running step to
    // finish.
    runner.GetOrCreateInstance(*idle);
    runner.SkipQuestToStepIndex(*idle, 1);
    EXPECT_EQ(Logged("Skipping quest idle stopped at step -1: the quest does not advance"), 1);
}

TEST_F(QuestRunnerTest, TheAchievementSetsGiveOneFinalAchievement) {
    EXPECT_TRUE(runner.FinalAchievement().isFinal);
    int all = 0;
    // The expected count comes from the shipped achievement sets, so it stays right when
    // achievements are added. One is subtracted for the final achievement, which is not counted as
    // regular.
    for (const AchievementSetGraph* set : Content::LoadAll<AchievementSetGraph>(QuestRunner::AchievementSetsPath))
        all += static_cast<int>(set->GetAchievements().size());
    EXPECT_EQ(runner.RegularAchievementsCount(), all - 1);

    // The one achievement in this set is not marked final, so a runner built after the restart
    // finds none and must throw from its constructor.
    AddFile("Achievements/velmora.json", R"({"type": "AchievementSetGraph", "nodes": {
        "a": {"type": "AchievementNode", "idGeneral": "a"}}})");
    Restart();
    EXPECT_THROW(QuestRunner(), InvalidOperationError);
}

} // namespace Velmora
