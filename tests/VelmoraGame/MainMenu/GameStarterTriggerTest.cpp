/*
 * Follows the title menu from save slot records to a started game. The start trigger chooses a
 * slot by its mode, may ask for a difficulty, waits for a fade to black and then starts or loads a
 * session. The slot list builds its buttons from the same records, and a database maps scene names
 * to display data. Tests write the records first, then fire or spawn, then let time pass. A record
 * here may claim a save that has no file, and the logged load error then shows that a load was
 * tried.
 */
#include "Support/GameTest.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/Session/SessionManager.h"
#include "Engine/Text/Text.h"
#include "Engine/UI/Selectable.h"
#include "VelmoraGame/MainMenu/GameModeSelectPopup.h"
#include "VelmoraGame/MainMenu/GameStarterTrigger.h"
#include "VelmoraGame/MainMenu/SaveSlotButton.h"
#include "VelmoraGame/Persistence/PersistenceManager.h"
#include "VelmoraGame/UI/FadeOutOverlay.h"
#include "VelmoraGame/VelmoraGameStateManager.h"

namespace Velmora {

using namespace Game;

namespace {

using GameStarterTriggerTest = GameTest;
using SaveSlotGeneratorTest = GameTest;
using SaveSlotButtonSceneDatabaseTest = GameTest;

// Slot records are kept per game mode, so the mode is set before a test stores or reads any.
Ref<PersistenceManager> StoryManager() {
    const Ref<PersistenceManager> manager = PersistenceManager::Instance();
    manager->SetGameMode(VelmoraGameMode::Regular);
    return manager;
}

// Only the record claims a save. No file is written, so a start that loads this slot ends in an
// error the test has to expect.
VelmoraSaveSlotInfo Saved(std::int32_t index, std::int64_t timestamp) {
    VelmoraSaveSlotInfo info = VelmoraSaveSlotInfo::Empty(index, VelmoraGameMode::Regular);
    info.hasSave = true;
    info.timestamp = timestamp;
    info.currentScene = "meadow";
    return info;
}

// Continue and NewGame find their slot themselves and can end in another one than the index given
// here; Load uses it.
Ref<GameStarterTrigger> Starter(GameTest& test, std::string_view mode, int slot = 0) {
    return test.Spawn<GameStarterTrigger>(
        fmt::format(R"({{"name": "Start", "components": {{"GameStarterTrigger": {{"mode": "{}", "slotIndex": {}}}}}}})",
                    mode, slot));
}

/// Stores the records at their own indices, growing the story table as needed.
void Store(PersistenceManager& persistence, const std::vector<VelmoraSaveSlotInfo>& infos) {
    // The table is sized by the number of records, so each slotIndex has to be below that number:
    // three records may use the indices 0 to 2.
    persistence.FixSlotArraySize(VelmoraGameMode::Regular, static_cast<std::int32_t>(infos.size()));
    for (const VelmoraSaveSlotInfo& info : infos)
        persistence.WriteSaveSlotInfo(info, info.slotIndex);
}

// Keeps the timestamp, so a test can make a slot without a save look newer than the real ones.
VelmoraSaveSlotInfo Deleted(std::int32_t index, std::int64_t timestamp) {
    VelmoraSaveSlotInfo info = Saved(index, timestamp);
    info.hasSave = false;
    return info;
}

/// Runs the fade to black that every start goes through.
void PassTheFade(GameTest& test) {
    test.Advance(1.5);
}

TEST_F(GameStarterTriggerTest, ContinueResumesTheNewestSlotThatHasASave) {
    const Ref<PersistenceManager> persistence = StoryManager();
    // Slot 2 has the latest time, 900, but no save, so it is passed over. Of the other two, 300
    // beats 100, and slot 1 is chosen.
    Store(*persistence, {Saved(0, 100), Saved(1, 300), Deleted(2, 900)});

    Starter(*this, "Continue")->Fire();
    // Slot 1 has a record but no file: the load reports it, which shows that Continue chose it.
    ExpectError("There is no save file");
    // Both errors come up only after the fade, so they can still be announced after Fire.
    ExpectError(std::string(VelmoraGameStateManager::LoadErrorText));
    PassTheFade(*this);

    EXPECT_EQ(persistence->GetActiveSaveSlotIndex(), 1);
    // The session counts as active even though its file could not be loaded.
    EXPECT_TRUE(Common::SessionManager::Instance()->HasActiveSession());
}

TEST_F(GameStarterTriggerTest, ContinueWithoutASaveStartsNothing) {
    const Ref<PersistenceManager> persistence = StoryManager();
    persistence->SetActiveSaveSlotIndex(0);

    Starter(*this, "Continue")->Fire();
    PassTheFade(*this);

    EXPECT_EQ(persistence->GetActiveSaveSlotIndex(), 0);
    EXPECT_FALSE(Common::SessionManager::Instance()->HasActiveSession());
    // A refused start must not leave the player in front of a black screen.
    EXPECT_FALSE(FadeOutOverlay::Instance()->IsShown());
}

TEST_F(GameStarterTriggerTest, NewGameTakesTheSlotPastTheTable) {
    const Ref<PersistenceManager> persistence = StoryManager();
    // Indices 0 to 2 are taken, so the new game gets index 3, which equals the length of the
    // table.
    Store(*persistence, {Saved(0, 10), Saved(1, 11), Saved(2, 12)});

    Starter(*this, "NewGame")->Fire();
    PassTheFade(*this);

    EXPECT_EQ(persistence->GetActiveSaveSlotIndex(), 3);
    EXPECT_TRUE(Common::SessionManager::Instance()->HasActiveSession());
}

TEST_F(GameStarterTriggerTest, TheRoguelikeStartLoadsTheActiveSlotWhenItHasASaveElseStartsAFreshRun) {
    const std::string load = "There is no save file";
    for (const bool saved : {false, true}) {
        SCOPED_TRACE(saved);
        // Fetched again in each round, so that no reference is carried over the Restart at the
        // end.
        const Ref<PersistenceManager> persistence = PersistenceManager::Instance();
        persistence->SetGameMode(VelmoraGameMode::Roguelike);
        VelmoraSaveSlotInfo info = VelmoraSaveSlotInfo::Empty(0, VelmoraGameMode::Roguelike);
        info.hasSave = saved;
        persistence->FixSlotArraySize(VelmoraGameMode::Roguelike, 1);
        persistence->WriteSaveSlotInfo(info, 0);
        persistence->SetActiveSaveSlotIndex(0);
        // The claimed file does not exist here: its error shows that the start went to load it.
        if (saved) {
            ExpectError(load);
            ExpectError(std::string(VelmoraGameStateManager::LoadErrorText));
        }
        // The count is compared before and after the start, so lines already in the log do not
        // matter.
        const int loadsBefore = Logged(load);

        Starter(*this, "Roguelike")->Fire();
        PassTheFade(*this);
        EXPECT_EQ(Logged(load) > loadsBefore, saved);
        Step(2);
        EXPECT_EQ(Scenes::CurrentName() == "roguelike-hub", !saved) << "a fresh run starts in the hub";
        Restart();
    }
}

TEST_F(GameStarterTriggerTest, AnEmptyStorySlotAsksForTheDifficultyAndKeepsTheAnswerInMemory) {
    const Ref<PersistenceManager> persistence = StoryManager();
    Starter(*this, "Load", 2)->Fire();
    Step();
    const auto popups = Scenes::FindAll<DifficultySettingSelectPopup>();
    // Stops the test without a popup, as popups[0] would then be out of range.
    ASSERT_EQ(popups.size(), 1u);

    popups[0]->ChooseEasy();
    PassTheFade(*this);

    // Index 2 needs a table of three records. Only the chosen slot takes the answer: slot 1 keeps
    // the regular difficulty.
    ASSERT_EQ(persistence->ActiveModeSlotInfos().size(), 3u);
    EXPECT_EQ(persistence->GetSaveSlotInfo(2).difficultySetting, VelmoraDifficultySetting::Easy);
    EXPECT_EQ(persistence->GetSaveSlotInfo(1).difficultySetting, VelmoraDifficultySetting::Regular);
    EXPECT_EQ(persistence->GetActiveSaveSlotIndex(), 2);
    // Choosing a difficulty writes no save, so the slot still counts as empty.
    EXPECT_FALSE(persistence->GetSaveSlotInfo(2).hasSave);
}

TEST_F(GameStarterTriggerTest, NoDifficultyQuestionWhenRoguelikeIsSwitchedOffOrInRoguelikeMode) {
    AddFile("scenes/hub.json",
            R"({"objects": [{"name": "Root", "components": {"GenericScene": {}, "SceneStarter": {}}}]})");
    for (const bool roguelikeMode : {false, true}) {
        SCOPED_TRACE(roguelikeMode);
        // Loaded anew each time: a restart reloads the content.
        const auto& disabled = *Content::Load<Common::BoolVariable>("blackboard/roguelike-disabled");
        const Ref<PersistenceManager> persistence = PersistenceManager::Instance();
        persistence->SetGameMode(roguelikeMode ? VelmoraGameMode::Roguelike : VelmoraGameMode::Regular);
        // The first round is regular mode with roguelike switched off, the second is roguelike
        // mode with it left on. Each condition alone must be enough to skip the question.
        disabled.SetValue(!roguelikeMode);

        Starter(*this, "Load", 2)->Fire();
        Step();

        EXPECT_TRUE(Scenes::FindAll<DifficultySettingSelectPopup>().empty());
        PassTheFade(*this);
        EXPECT_EQ(persistence->GetActiveSaveSlotIndex(), 2);
        // The slot is already set when the fade is over, but the scene change is given another
        // second.
        Advance(1);
        EXPECT_EQ(Scenes::CurrentName(), roguelikeMode ? "roguelike-hub" : "meadow");
        Restart();
    }
}

TEST_F(GameStarterTriggerTest, ClosingTheDifficultyQuestionStartsNothing) {
    StoryManager();
    Starter(*this, "Load", 0)->Fire();
    Step();
    const auto popups = Scenes::FindAll<DifficultySettingSelectPopup>();
    ASSERT_EQ(popups.size(), 1u);

    popups[0]->Close();
    // Waits as long as a real start would take, so the missing session is not merely a late one.
    PassTheFade(*this);

    EXPECT_FALSE(Common::SessionManager::Instance()->HasActiveSession());
}

// "New Game" is the list's fixed entry. It has a Button but no SaveSlotButton, so a search for the
// latter finds just the generated slots.
constexpr std::string_view SlotList = R"({
    "name": "List",
    "components": { "RectTransform": {}, "SaveSlotGenerator": { "saveSlotTemplate": "ui/title/save-slot" } },
    "children": [{ "name": "New Game", "components": { "RectTransform": {}, "Button": {} } }]
})";

TEST_F(SaveSlotGeneratorTest, UsedSlotsRingThroughTheFixedEntryHighestFirst) {
    const Ref<PersistenceManager> persistence = StoryManager();
    // Slot 1 has no save and gets no button, so the three records give two entries.
    Store(*persistence, {Saved(0, 1), Deleted(1, 2), Saved(2, 3)});

    const Ref<SceneObject> list = Spawn(SlotList);
    Step();

    const auto slots = list->GetComponentsInChildren<SaveSlotButton>();
    ASSERT_EQ(slots.size(), 2u);
    const auto buttonOf = [](const Ref<SaveSlotButton>& slot) { return slot->GetObject().GetComponent<Button>(); };
    // Takes the first Button below the list, which is the fixed entry only as long as the
    // generated slots are placed after it. The sibling index check at the end confirms that.
    const Ref<Button> fixed = list->GetComponentInChildren<Button>();
    const Ref<Button> slot2 = buttonOf(slots[0]);
    const Ref<Button> slot0 = buttonOf(slots[1]);
    // Laid out as navigation walks them: the fixed entry, then the highest slot.
    EXPECT_EQ(slots[0]->slotIndex, 2);
    EXPECT_EQ(slots[1]->slotIndex, 0);
    // Down leads from the fixed entry to slot 2, then slot 0, then back to the fixed entry. Up
    // runs the other way round, so neither end of the list is a dead end.
    EXPECT_EQ(fixed->navigation.selectOnDown.Get(), slot2.Get());
    EXPECT_EQ(slot2->navigation.selectOnDown.Get(), slot0.Get());
    EXPECT_EQ(slot0->navigation.selectOnDown.Get(), fixed.Get());
    EXPECT_EQ(fixed->navigation.selectOnUp.Get(), slot0.Get());
    EXPECT_EQ(slot2->navigation.selectOnUp.Get(), fixed.Get());
    // The start trigger on the button needs the slot's index too, or pressing the button would
    // start a different slot than the one shown.
    EXPECT_EQ(slot0->GetObject().GetComponent<GameStarterTrigger>()->slotIndex, 0);
    EXPECT_EQ(fixed->GetObject().SiblingIndex(), 0);
}

TEST_F(SaveSlotGeneratorTest, DeletingTheSelectedSlotEmptiesItAndLowersThePrompt) {
    const Ref<PersistenceManager> persistence = StoryManager();
    Store(*persistence, {Saved(0, 1)});
    const Ref<SceneObject> list = Spawn(SlotList);
    Step();
    const Ref<SaveSlotButton> slot = list->GetComponentInChildren<SaveSlotButton>();
    const auto& prompt = *Content::Load<Common::FlagVariable>("blackboard/title-delete-prompt");

    // Selecting a slot that has a save raises the delete prompt.
    slot->SetSelected(true);
    EXPECT_TRUE(prompt.IsUp());
    EXPECT_TRUE(slot->RegularInfo->IsActive());

    persistence->DeleteSave(0, VelmoraGameMode::Regular);
    // Reads the record again. The slot is still selected, so this call also has to lower the
    // prompt, as there is nothing left to delete.
    slot->Refresh();

    EXPECT_FALSE(prompt.IsUp());
    EXPECT_FALSE(slot->RegularInfo->IsActive());
    EXPECT_TRUE(slot->EmptySlotInfo->IsActive());
    // Deleting empties the record but keeps its place in the table, so the indices of other slots
    // do not shift.
    EXPECT_EQ(persistence->ActiveModeSlotInfos().size(), 1u);
}

TEST_F(SaveSlotGeneratorTest, ARoguelikeSlotShowsItsWonRunAndTrialsOnceARunWasWon) {
    const Ref<PersistenceManager> persistence = PersistenceManager::Instance();
    persistence->SetGameMode(VelmoraGameMode::Roguelike);
    // The stored number is the highest challenge won, counted from 0, with two values below it: -2
    // means no run was won, and -1 a won run without a trial. The trials shown are the number plus
    // one, so 5 gives 6/6. For -2 this gives -1/6, which nobody sees because the display is
    // hidden.
    const struct {
        std::int32_t maxDefeatedChallenge;
        bool shown;
        std::string runs;
        std::string trials;
    } cases[] = {
        {-2, false, "Won 0/1", "Trials -1/6"},
        {-1, true, "Won 1/1", "Trials 0/6"},
        {5, true, "Won 1/1", "Trials 6/6"},
    };
    persistence->FixSlotArraySize(VelmoraGameMode::Roguelike, static_cast<std::int32_t>(std::size(cases)));
    for (std::int32_t index = 0; index < static_cast<std::int32_t>(std::size(cases)); ++index) {
        VelmoraSaveSlotInfo info = VelmoraSaveSlotInfo::Empty(index, VelmoraGameMode::Roguelike);
        info.hasSave = true;
        info.currentScene = "roguelike-hub";
        info.roguelikeData.maxDefeatedChallenge = cases[index].maxDefeatedChallenge;
        persistence->WriteSaveSlotInfo(info, index);
    }

    const Ref<SceneObject> list = Spawn(SlotList);
    Step();
    for (const Ref<SaveSlotButton>& slot : list->GetComponentsInChildren<SaveSlotButton>()) {
        // Each case was stored at its own position, so slotIndex finds the right one in whatever
        // order the list shows the slots.
        const auto& expected = cases[slot->slotIndex];
        const Ref<RoguelikeSaveSlotProgressDisplay> progress = slot->roguelikeProgressDisplay;
        ASSERT_TRUE(progress);
        EXPECT_EQ(progress->GetObject().IsActive(), expected.shown) << slot->slotIndex;
        EXPECT_EQ(progress->textRegular->GetText(), expected.runs) << slot->slotIndex;
        EXPECT_EQ(progress->textChallenge->GetText(), expected.trials) << slot->slotIndex;
    }

    // The same template lists story slots, whose challenge field reads 0.
    persistence->SetGameMode(VelmoraGameMode::Regular);
    Store(*persistence, {Saved(0, 1)});
    const Ref<SceneObject> stories = Spawn(SlotList);
    Step();
    const Ref<SaveSlotButton> story = stories->GetComponentInChildren<SaveSlotButton>();
    ASSERT_TRUE(story);
    // By the number alone, 0 would mean a won run with one trial, as it is above -2. The display
    // must therefore look at the mode as well, or each story slot would show roguelike progress.
    EXPECT_FALSE(story->roguelikeProgressDisplay->GetObject().IsActive());
}

TEST_F(SaveSlotButtonSceneDatabaseTest, ScenesAreFoundByTheirTrimmedNameOrFallBackToTheDefault) {
    using SceneData = SaveSlotButtonSceneDatabase::SceneData;
    // Both the folders and the file ending are cut, so "a/b/c.json" becomes "c", while a bare name
    // comes back unchanged.
    EXPECT_EQ(SceneData::TrimScenePath("scenes/village.json"), "village");
    EXPECT_EQ(SceneData::TrimScenePath("village"), "village");
    EXPECT_EQ(SceneData::TrimScenePath("a/b/c.json"), "c");

    const auto* database = AddAsset<SaveSlotButtonSceneDatabase>("test/scenes", R"({
        "type": "SaveSlotButtonSceneDatabase",
        "sceneData": [{ "scene": "scenes/meadow.json", "areaName": { "key": "area_village" } }],
        "defaultSceneData": { "scene": "fallback" } })");
    // The entry was written as a path and is found by the bare name, because its scene is trimmed
    // for the lookup. "grove" has no entry, so the default record is returned instead of an error.
    EXPECT_EQ(database->GetSceneData("meadow").areaName.key, "area_village");
    EXPECT_EQ(database->GetSceneData("grove").scene, "fallback");
}

TEST_F(SaveSlotButtonSceneDatabaseTest, TwoEntriesOfOneSceneAreAnError) {
    // The folders differ, but both paths trim to "meadow", so a lookup could not tell the two
    // entries apart.
    ExpectError("Two scene entries for meadow");
    AddAsset<SaveSlotButtonSceneDatabase>("test/twice", R"({
        "type": "SaveSlotButtonSceneDatabase",
        "sceneData": [{ "scene": "scenes/meadow.json" }, { "scene": "other/meadow.json" }] })");
}

} // namespace
} // namespace Velmora
