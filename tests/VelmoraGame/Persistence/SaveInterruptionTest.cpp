#include "Support/GameTest.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Engine/Storage/SaveFiles.h"
#include "Engine/Storage/SaveStorage.h"
#include "VelmoraGame/Persistence/PersistenceManager.h"
#include "VelmoraGame/VelmoraGameStateManager.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <tuple>

namespace Velmora {

using namespace Game;

namespace {

namespace fs = std::filesystem;
using SaveStep = SaveFiles::Step;

constexpr std::string_view GenerationKey = "save-generation";

/// What a launch finds of slot 0: its summary in the user information, and the save it loads, if any.
struct SlotState {
    VelmoraSaveSlotInfo summary;
    std::optional<int> generation;

    bool operator==(const SlotState&) const = default;
};

enum class Interruption { DiskFails, ProcessKilled };

/// Saves slot 0 with a failing disk or a kill before each step of the save in turn, and checks that the next
/// launch finds the state before the save or the one after it, never a mix of the slot file and the summaries.
class SaveInterruptionTest : public GameTest {
protected:
    fs::path Folder() const { return Engine::Settings().saveFolder; }

    void StartOver() {
        Restart();
        for (const fs::directory_entry& entry : fs::directory_iterator(Folder()))
            fs::remove_all(entry.path());
        Restart();
    }

    void StartSession() {
        const Ref<PersistenceManager> persistence = PersistenceManager::Instance();
        persistence->SetGameMode(VelmoraGameMode::Regular);
        persistence->SetActiveSaveSlotIndex(0);
        if (!persistence->GetSaveSlotInfo(0).hasSave)
            persistence->CreateNewSaveSlot(0, VelmoraDifficultySetting::Regular);
        VelmoraGameStateManager::Instance();
        Step();
    }

    void Save(int generation) {
        Common::BlackboardManager::Instance()->SetValue(std::string(GenerationKey), generation,
                                                        Common::BlackboardScope::Game);
        Step(30);
        VelmoraGameStateManager::Instance()->PerformPersistenceSave();
    }

    /// The state in memory, as the running game sees it.
    SlotState Current(std::optional<int> generation) const {
        return {PersistenceManager::Instance()->GetSaveSlotInfo(0), generation};
    }

    /// Launches anew and loads slot 0 as the title does.
    SlotState Relaunch() {
        Restart();
        const Ref<PersistenceManager> persistence = PersistenceManager::Instance();
        persistence->SetGameMode(VelmoraGameMode::Regular);
        persistence->SetActiveSaveSlotIndex(0);
        SlotState state{persistence->GetSaveSlotInfo(0), std::nullopt};
        if (!state.summary.hasSave)
            return state;
        const Ref<VelmoraGameStateManager> session = VelmoraGameStateManager::Instance();
        session->PerformLoad();
        Step();
        state.generation = Common::BlackboardManager::Instance()->GetValue<int>(std::string(GenerationKey));
        return state;
    }

    /// How many steps a save takes; the same in every run.
    int CountSteps(bool firstSave) {
        StartOver();
        StartSession();
        if (!firstSave)
            Save(1);
        int steps = 0;
        SaveFiles::SetStepHook([&](SaveStep, const fs::path&) { return ++steps, 0; });
        Save(2);
        SaveFiles::SetStepHook({});
        return steps;
    }

    void Interrupt(bool firstSave, Interruption interruption, int at) {
        StartOver();
        StartSession();
        if (!firstSave)
            Save(1);
        const SlotState before = Current(firstSave ? std::nullopt : std::optional<int>(1));

        const fs::path snapshot = Folder().string() + ".killed";
        fs::remove_all(snapshot);
        int step = 0;
        SaveFiles::SetStepHook([&](SaveStep kind, const fs::path& file) {
            if (step++ != at)
                return 0;
            if (interruption == Interruption::DiskFails)
                return EIO;
            // What a kill leaves: the files as they are, and the one being written only part of the way.
            fs::copy(Folder(), snapshot, fs::copy_options::recursive);
            if (kind == SaveStep::Write || kind == SaveStep::Flush)
                fs::resize_file(snapshot / file.filename(), fs::file_size(file) / 2);
            return 0;
        });
        bool failed = false;
        try {
            Save(2);
        } catch (const StorageError&) {
            failed = true;
        }
        SaveFiles::SetStepHook({});
        const SlotState after = failed ? before : Current(2);

        if (interruption == Interruption::ProcessKilled) {
            ASSERT_FALSE(failed);
            ASSERT_TRUE(fs::exists(snapshot));
            fs::remove_all(Folder());
            fs::rename(snapshot, Folder());
        }
        const SlotState found = Relaunch();
        if (interruption == Interruption::DiskFails)
            EXPECT_EQ(found, after) << (failed ? "the save failed, and must have left the old state"
                                               : "the save was made");
        else
            EXPECT_TRUE(found == before || found == after) << "a mix of two saves, or neither";
    }
};

/// One sweep over every step of a save, for a first or a later save and one kind of interruption; the four sweeps
/// run apart, as each relaunches the game a few times for every step.
class SaveInterruptionSweep : public SaveInterruptionTest,
                              public testing::WithParamInterface<std::tuple<bool, Interruption>> {};

TEST_P(SaveInterruptionSweep, ALaunchFindsTheOldSaveOrTheNewOneWhereverTheSaveStopped) {
    const auto [firstSave, interruption] = GetParam();
    // A failing step that the save reports, or from which it recovers, is logged.
    if (interruption == Interruption::DiskFails)
        ExpectError("Could not");
    const int steps = CountSteps(firstSave);
    ASSERT_GT(steps, 10) << "the slot file and the summaries are saved together, through a journal";
    for (int at = 0; at < steps; ++at) {
        SCOPED_TRACE(testing::Message() << "before step " << at);
        Interrupt(firstSave, interruption, at);
        if (HasFatalFailure())
            return;
    }
}

std::string SweepName(const testing::TestParamInfo<SaveInterruptionSweep::ParamType>& info) {
    const auto [firstSave, interruption] = info.param;
    return std::string(firstSave ? "FirstSave" : "LaterSave") +
           (interruption == Interruption::DiskFails ? "DiskFails" : "Killed");
}

INSTANTIATE_TEST_SUITE_P(Saves, SaveInterruptionSweep,
                         testing::Combine(testing::Bool(),
                                          testing::Values(Interruption::DiskFails, Interruption::ProcessKilled)),
                         SweepName);

TEST_F(SaveInterruptionTest, ASaveMadeButNotPutInPlaceIsFinishedByTheNextRead) {
    StartSession();
    Save(1);
    ExpectError("it is finished by the next read or write of the saves");
    int replaced = 0;
    SaveFiles::SetStepHook(
        [&](SaveStep step, const fs::path&) { return step == SaveStep::Replace && replaced++ == 1 ? EIO : 0; });
    Save(2);
    SaveFiles::SetStepHook({});
    const SlotState made = Current(2);
    // The slot file is in place, the summaries still wait beside the old file, and the journal names both.
    EXPECT_TRUE(fs::exists(Folder() / "saves.journal"));
    EXPECT_EQ(Relaunch(), made);
    EXPECT_FALSE(fs::exists(Folder() / "saves.journal"));

    // A damaged journal finishes nothing: it is dropped, and what is in place stays.
    std::ofstream(Folder() / "saves.journal") << R"(["../outside", )";
    ExpectError("The journal of the last save is damaged");
    EXPECT_EQ(Relaunch().generation, 2);
    EXPECT_FALSE(fs::exists(Folder() / "saves.journal"));
}

} // namespace
} // namespace Velmora
