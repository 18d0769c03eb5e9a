/*
 * Checks that a step trigger moves a quest on only when it names the step now running, and that
 * wrong references raise errors instead of being ignored.
 */
#include "VelmoraGame/Quests/QuestSessionFixture.h"

#include "Common/Quests/QuestInstance.h"
#include "VelmoraGame/Encounters/EncounterHooks.h"

namespace Velmora::Game {
namespace {

using QuestStepHooksTest = QuestSessionTest;

TEST_F(QuestStepHooksTest, AStepTriggerAdvancesItsStepOfTheRunningQuestAndNamesWhatIsMissing) {
    const Common::QuestAsset* quest = MakeQuest("hook-errand", 2);
    Quests().OnQuestTriggered(*quest);
    // Looks the step up anew on each call, because firing a trigger changes it.
    const auto current = [&] { return Quests().GetOrCreateInstance(*quest)->CurrentStep()->Id(); };
    ASSERT_EQ(current(), "s0");
    // Names s1 while s0 is running, so firing it must change nothing and must not skip ahead.
    const Ref<AdvanceQuestStepTrigger> later = Spawn<AdvanceQuestStepTrigger>(
        R"({"name": "Later", "components": {"AdvanceQuestStepTrigger": {"quest": "quests/hook-errand", "stepID": "s1"}}})");
    later->Fire();
    EXPECT_EQ(current(), "s0") << "only the running step moves on";
    const Ref<AdvanceQuestStepTrigger> now = Spawn<AdvanceQuestStepTrigger>(
        R"({"name": "Now", "components": {"AdvanceQuestStepTrigger": {"quest": "quests/hook-errand", "stepID": "s0"}}})");
    now->Fire();
    EXPECT_EQ(current(), "s1");
    EXPECT_EQ(now->GetIds(), (std::vector<std::string>{"s0", "s1"}));

    // The two mistakes are told apart by their error: a step that the quest lacks is a missing
    // key, while a trigger without a quest is a missing object.
    const Ref<AdvanceQuestStepTrigger> unknown = Spawn<AdvanceQuestStepTrigger>(
        R"({"name": "Unknown", "components": {"AdvanceQuestStepTrigger": {"quest": "quests/hook-errand", "stepID": "s9"}}})");
    EXPECT_THROW(unknown->Fire(), MissingKeyError);
    const Ref<AdvanceQuestStepTrigger> bare =
        Spawn<AdvanceQuestStepTrigger>(R"({"name": "Bare", "components": {"AdvanceQuestStepTrigger": {}}})");
    EXPECT_THROW(bare->Fire(), MissingObjectError);
}

} // namespace
} // namespace Velmora::Game
