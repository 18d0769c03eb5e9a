/*
 * Checks how PersistenceManager keeps its tables of save slots, one per game mode, and their copy
 * in the save_slots file. A mode must be set before a table or slot path is used; StoryManager
 * does this for the regular mode. Most tests change the table through the manager and then compare
 * its answers with the JSON on disk, because a created slot may exist in memory alone. Restart
 * gives a new run that reads the files again, whereas ResetsSession only begins a new session
 * within the run.
 */
#include "Support/GameTest.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/UI/GenericConfirmationPopup.h"
#include "VelmoraGame/Persistence/PersistenceManager.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Velmora {

using namespace Game;

namespace {

using PersistenceManagerTest = GameTest;
using Status = VelmoraSaveSlotInfo::EndingStatus;

// Binary mode keeps the bytes as they are, so damaged text can be compared exactly. A file that
// cannot be opened gives an empty string.
std::string ReadText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Replaces the whole file. The temporary stream closes at the end of the statement, so the text is
// on file before the next step reads it.
void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Parses the file directly, without the manager, so that an error in its own reading cannot hide
// one in its writing.
Json FileOf(std::string_view root) {
    return Json::Parse(ReadText(SaveStorage::PathOf(root)));
}

/// The story table as the user-information file holds it.
Json::Array StoryTableOnDisk() {
    return FileOf("save_slots").At(VelmoraUserInfo::RecordKey).At("slotInfos").AsArray();
}

// Keeps the order in which the object is iterated; the record test depends on it to compare the
// order of fields.
std::vector<std::string> KeysOf(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.AsObject())
        keys.push_back(key);
    return keys;
}

// A new run starts with no mode selected, so tests call this again after Restart instead of
// keeping the old Ref.
Ref<PersistenceManager> StoryManager() {
    const Ref<PersistenceManager> manager = PersistenceManager::Instance();
    manager->SetGameMode(VelmoraGameMode::Regular);
    return manager;
}

VelmoraSaveSlotInfo Saved(std::int32_t index, std::int64_t timestamp) {
    VelmoraSaveSlotInfo info = VelmoraSaveSlotInfo::Empty(index, VelmoraGameMode::Regular);
    info.hasSave = true;
    info.timestamp = timestamp;
    return info;
}

TEST_F(PersistenceManagerTest, FirstRunWritesTheDefaultUserInformationAtOnce) {
    PersistenceManager::Instance();
    // The tables start as empty arrays, but the option groups are null until something is stored
    // in them.
    EXPECT_EQ(FileOf("save_slots"), Json::Parse(R"({"Harrowdeck.VelmoraGame.Persistence.VelmoraUserInfo": {
        "slotInfos": [], "roguelikeSlotInfos": [],
        "options": {"floats": null, "strings": null, "bools": null}}})"));
    EXPECT_EQ(Logged("User info loaded with 0 regular slots"), 1);
    EXPECT_FALSE(Content::Load<Common::FlagVariable>("blackboard/has-saves")->IsUp());
}

TEST_F(PersistenceManagerTest, SlotRecordIsWrittenFieldByFieldThenItsComputedTexts) {
    const Ref<PersistenceManager> manager = StoryManager();
    VelmoraSaveSlotInfo info = Saved(0, 0);
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds; the text below shows 01:02, without the
    // seconds.
    info.playedTime = 3725;
    info.currentScene = "Village";
    info.varodi = 12;
    info.endingStatus = Status::Complete;
    info.difficultySetting = VelmoraDifficultySetting::Easy;
    manager->WriteSaveSlotInfo(info);

    const Json record = StoryTableOnDisk().at(0);
    // The vectors are compared in order, so moving a field fails the test just as a missing one
    // does. The last four keys are computed from the others.
    EXPECT_EQ(KeysOf(record),
              (std::vector<std::string>{"slotIndex", "hasSave", "timestamp", "playedTime", "currentScene", "varodi",
                                        "skillPoints", "statsHealth", "statsStamina", "statsMana", "endingStatus",
                                        "gameMode", "roguelikeData", "difficultySetting", "cleared", "IsEasyMode",
                                        "PlayedTimeText", "TimeStampText", "SlotNumber"}));
    EXPECT_EQ(record.At("endingStatus"), Json(1));
    EXPECT_EQ(record.At("difficultySetting"), Json(1));
    EXPECT_EQ(record.At("roguelikeData"), Json::Parse(R"({"maxDefeatedChallenge": 0})"));
    EXPECT_EQ(record.At("PlayedTimeText"), Json("01:02"));
    EXPECT_EQ(record.At("cleared"), Json(true));
    // The number shown to players counts from one, so index 0 gives 1.
    EXPECT_EQ(record.At("SlotNumber"), Json(1));

    // A new run reads the record back; the computed texts are not read.
    Restart();
    EXPECT_EQ(StoryManager()->GetSaveSlotInfo(0), info);
    const Common::FlagVariable& hasSaves = *Content::Load<Common::FlagVariable>("blackboard/has-saves");
    // The flag went up when the manager of the new run found the saved slot, before any explicit
    // raise.
    EXPECT_EQ(hasSaves.Value(), 1);
    StoryManager()->RaiseHasSavesVar();
    EXPECT_EQ(hasSaves.Value(), 1) << "once a session";
    // The reset lowers the flag and also clears the memory of having raised it, without which the
    // next raise would do nothing.
    Basics::MonoSingletonBase::ResetsSession();
    EXPECT_FALSE(hasSaves.IsUp());
    StoryManager()->RaiseHasSavesVar();
    EXPECT_TRUE(hasSaves.IsUp()) << "again in the next session";
}

TEST_F(PersistenceManagerTest, TablesGrowOnlyByCreatingAndWriting) {
    const Ref<PersistenceManager> manager = StoryManager();
    manager->WriteSaveSlotInfo(Saved(0, 5));
    manager->SetActiveSaveSlotIndex(1);
    manager->WriteSaveSlotInfo(Saved(1, 6));

    // Reading past the end gives an empty record with the index asked for and adds nothing: the
    // next slot below is still 2.
    const VelmoraSaveSlotInfo beyond = manager->GetSaveSlotInfo(5);
    EXPECT_EQ(beyond, VelmoraSaveSlotInfo::Empty(5, VelmoraGameMode::Regular));
    EXPECT_EQ(manager->GetNextSaveSlot(), 2);

    // The table holds slots 0 and 1, so creating 3 fills slot 2 with an empty record. The position
    // in the table thus stays equal to the slot index, and the next free slot is 4.
    manager->CreateNewSaveSlot(3, VelmoraDifficultySetting::Easy);
    ASSERT_EQ(manager->GetNextSaveSlot(), 4);
    EXPECT_FALSE(manager->GetSaveSlotInfo(2).hasSave);
    EXPECT_TRUE(manager->GetSaveSlotInfo(3).IsEasyMode());
    EXPECT_EQ(StoryTableOnDisk().size(), 2u) << "a created slot reaches the file with its first save";
}

TEST_F(PersistenceManagerTest, DeletingEmptiesTheRecordAndKeepsTheSlotFile) {
    const Ref<PersistenceManager> manager = StoryManager();
    for (std::int32_t index = 0; index < 3; ++index) {
        manager->SetActiveSaveSlotIndex(index);
        // This pair makes the slot's own file; the summary in the table is a separate write, done
        // by the last call of the loop.
        manager->BeginSave();
        manager->FinishSave();
        manager->WriteSaveSlotInfo(Saved(index, index));
    }
    manager->DeleteSave(1, VelmoraGameMode::Regular);

    const Json::Array table = StoryTableOnDisk();
    // The record is emptied in place and not removed, as removal would shift slot 2 to index 1 and
    // part it from its file.
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[1].At("hasSave"), Json(false));
    EXPECT_EQ(table[1].At("slotIndex"), Json(1));
    EXPECT_TRUE(std::filesystem::exists(SaveStorage::PathOf("save_data_01")));
}

TEST_F(PersistenceManagerTest, SlotFileRootsByModeAndIndex) {
    const Ref<PersistenceManager> manager = PersistenceManager::Instance();
    const struct {
        VelmoraGameMode mode;
        std::int32_t index;
        std::string root;
    } cases[] = {{VelmoraGameMode::Regular, 0, "save_data_00"},
                 {VelmoraGameMode::Regular, 100, "save_data_100"},
                 {VelmoraGameMode::Roguelike, 9, "save_data_rogue_09"},
                 {VelmoraGameMode::Roguelike, 7, "save_data_rogue_07"}};
    for (const auto& c : cases) {
        manager->SetGameMode(c.mode);
        EXPECT_EQ(manager->GetSaveSlotFilePath(c.index), c.root);
    }
}

TEST_F(PersistenceManagerTest, WithoutAModeTablesAndFilesRefuse) {
    const Ref<PersistenceManager> manager = PersistenceManager::Instance();
    // The inner catch checks the message and throws again, so that the outer macro can still check
    // the type.
    EXPECT_THROW(
        try { manager->GetNextSaveSlot(); } catch (const InvalidOperationError& error) {
            EXPECT_STREQ(error.what(), "Game Mode not selected");
            throw;
        },
        InvalidOperationError);
    EXPECT_THROW(
        try { manager->GetSaveSlotFilePath(0); } catch (const InvalidOperationError& error) {
            EXPECT_STREQ(error.what(), "No Active GameMode");
            throw;
        },
        InvalidOperationError);
    // A value that names no known mode is reported by a different error than a mode not yet
    // chosen.
    manager->SetGameMode(static_cast<VelmoraGameMode>(7));
    EXPECT_THROW(manager->ActiveModeSlotInfos(), OutOfRangeError);
}

TEST_F(PersistenceManagerTest, ContinueResumesTheNewestSlotThatHasASave) {
    const Ref<PersistenceManager> manager = StoryManager();
    EXPECT_EQ(manager->GetLatestSaveSlot(), std::nullopt) << "an empty table resumes nothing";

    const std::int64_t stamps[] = {300, 900, 500, 900};
    for (std::int32_t index = 0; index < 4; ++index) {
        manager->SetActiveSaveSlotIndex(index);
        manager->WriteSaveSlotInfo(Saved(index, stamps[index]));
    }
    EXPECT_EQ(manager->GetLatestSaveSlot(), 1) << "the first of two equal stamps";

    manager->DeleteSave(1, VelmoraGameMode::Regular);
    // Slot 3 has the same stamp of 900 as slot 1, so both must go before slot 2 with 500 is the
    // newest.
    manager->DeleteSave(3, VelmoraGameMode::Regular);
    EXPECT_EQ(manager->GetLatestSaveSlot(), 2) << "a deleted slot is never resumed";

    manager->DeleteSave(0, VelmoraGameMode::Regular);
    manager->DeleteSave(2, VelmoraGameMode::Regular);
    // Four records remain in the table, but none has a save, which counts the same as an empty
    // table.
    EXPECT_EQ(manager->GetLatestSaveSlot(), std::nullopt);
}

TEST_F(PersistenceManagerTest, EndingMarksMoveForwardOnly) {
    const Ref<PersistenceManager> manager = StoryManager();
    const Status statuses[] = {Status::NotComplete, Status::Notified, Status::Complete, Status::Complete};
    for (std::int32_t index = 0; index < 4; ++index) {
        VelmoraSaveSlotInfo info = Saved(index, 1);
        info.endingStatus = statuses[index];
        manager->SetActiveSaveSlotIndex(index);
        manager->WriteSaveSlotInfo(info);
    }
    // This is the index of the first slot whose status is Complete, not a count: slots 2 and 3
    // both qualify, and 2 comes first.
    EXPECT_EQ(manager->GetSaveEndingMessage(), 2);

    manager->SetActiveSaveSlotIndex(1);
    // Slot 1 is already Notified, and marking the ending again must not take it back to Complete,
    // or its message would appear twice.
    manager->MarkSaveEnding();
    EXPECT_EQ(manager->GetSaveSlotInfo(1).endingStatus, Status::Notified);
    manager->SetActiveSaveSlotIndex(0);
    manager->MarkSaveEnding();
    EXPECT_EQ(manager->GetSaveSlotInfo(0).endingStatus, Status::Complete);
    // Slot 0 has just become Complete and now comes before slot 2.
    EXPECT_EQ(manager->GetSaveEndingMessage(), 0);

    manager->MarkSaveEndingRead(0);
    manager->SetGameMode(VelmoraGameMode::Roguelike);
    // Slots 0 and 2 are now read, which leaves slot 3 as the first with a message to show.
    manager->MarkSaveEndingRead(2);
    EXPECT_EQ(manager->GetSaveEndingMessage(), 3) << "the story table is marked in either mode";
    EXPECT_EQ(manager->GetNextSaveSlot(), 0) << "the roguelike table stays empty";
    manager->SetGameMode(VelmoraGameMode::Regular);
    EXPECT_EQ(manager->GetActiveSaveSlotIndex(), 0) << "marking another slot read leaves the active one";
}

TEST_F(PersistenceManagerTest, SummaryTexts) {
    const struct {
        float seconds;
        // Seconds are dropped and not rounded, so 59 gives 00:00. Hours run on past a day: 450000
        // / 3600 is 125.
        const char* text;
    } times[] = {{59, "00:00"}, {3600, "01:00"}, {3725, "01:02"}, {450000, "125:00"}};
    for (const auto& c : times) {
        VelmoraSaveSlotInfo info;
        info.playedTime = c.seconds;
        EXPECT_EQ(info.GetPlayedTimeString(), c.text) << c.seconds;
    }

    const struct {
        VelmoraGameMode mode;
        std::int32_t challenge;
        Status status;
        bool cleared;
    } clears[] = {{VelmoraGameMode::Roguelike, 5, Status::NotComplete, true},
                  {VelmoraGameMode::Roguelike, 4, Status::NotComplete, false},
                  {VelmoraGameMode::Regular, 5, Status::NotComplete, false},
                  {VelmoraGameMode::Regular, 0, Status::Notified, true}};
    for (const auto& c : clears) {
        VelmoraSaveSlotInfo info = VelmoraSaveSlotInfo::Empty(0, c.mode);
        info.roguelikeData.maxDefeatedChallenge = c.challenge;
        info.endingStatus = c.status;
        EXPECT_EQ(info.cleared(), c.cleared) << c.challenge;
    }

    VelmoraSaveSlotInfo info;
    info.currentScene = "Shrine";
    info.varodi = 3;
    EXPECT_NE(info.StringifySlotInfo(true).find("Location: Shrine\nVarodi: 3\nSkill points: 0\n"), std::string::npos);
    // The details of place and progress appear only when the argument is true.
    EXPECT_EQ(info.StringifySlotInfo(false).find("Location"), std::string::npos);
}

// A damaged user-information file must never cost a save: it is kept aside, and the slots found on disk stay taken.
TEST_F(PersistenceManagerTest, UnreadableUserInformationIsSetAsideAndTheSlotFilesStayTaken) {
    // Four kinds of damage: JSON cut off in the middle, a table of the wrong type, a valid file
    // without the record, and an empty file.
    const std::string damaged[] = {
        R"({"Harrowdeck.VelmoraGame.Persistence.VelmoraUserInfo": {"slotInfos": [{"slotIn)",
        R"({"Harrowdeck.VelmoraGame.Persistence.VelmoraUserInfo": {"slotInfos": "three"}})",
        R"({"SomethingElse": {}})",
        "",
    };
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text);
        {
            // The inner scope lets go of this manager before Restart replaces it.
            const Ref<PersistenceManager> manager = StoryManager();
            // Slot 1 is left out on purpose, so that rebuilding the table from the files has a gap
            // to fill.
            for (const std::int32_t index : {0, 2}) {
                manager->SetActiveSaveSlotIndex(index);
                manager->BeginSave();
                manager->FinishSave();
            }
        }
        // Written after the saves, which would otherwise replace the damaged text with a good
        // file.
        WriteText(SaveStorage::PathOf("save_slots"), text);
        ExpectError("The user information could not be read");
        ExpectError("The list of your saves could not be read");
        Restart();

        const Ref<PersistenceManager> manager = StoryManager();
        ASSERT_TRUE(manager->SetAsideUserInfoRoot());
        EXPECT_EQ(Scenes::FindAll<Common::GenericConfirmationPopup>(Inactive::Include).size(), 1u)
            << "the player is told";
        EXPECT_EQ(ReadText(SaveStorage::PathOf(*manager->SetAsideUserInfoRoot())), text);
        // The highest slot file is 2, so the next slot is 3; reusing the gap or starting from 0
        // could put a new game over an old save.
        EXPECT_EQ(manager->GetNextSaveSlot(), 3) << "a new game goes after every slot file";
        EXPECT_TRUE(manager->GetSaveSlotInfo(0).hasSave);
        // The gap becomes an empty record, which keeps slot 2 at its own index.
        EXPECT_FALSE(manager->GetSaveSlotInfo(1).hasSave);
        EXPECT_TRUE(manager->GetSaveSlotInfo(2).hasSave);
        // The rebuilt table is already on disk, so another launch would not depend on rebuilding
        // it again.
        EXPECT_EQ(StoryTableOnDisk().size(), 3u);
        // Removes the copy set aside, so that the next kind of damage starts without one.
        std::filesystem::remove(SaveStorage::PathOf(*manager->SetAsideUserInfoRoot()));
    }
}

} // namespace
} // namespace Velmora
