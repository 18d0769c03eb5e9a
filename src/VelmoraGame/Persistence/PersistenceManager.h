#pragma once

#include "Basics/ConfigurableSingleton.h"
#include "Engine/Storage/SaveStorage.h"
#include "VelmoraGame/Persistence/PersistenceSettings.h"
#include "VelmoraGame/Persistence/SaveRecordKey.h"
#include "VelmoraGame/Persistence/VelmoraUserInfo.h"

#include <memory>
#include <optional>

namespace Velmora::Game {

/// Everything the game keeps on disk between runs: the user-information file (both slot tables and the options) and
/// one file per slot. It also holds what the title chooses before a session starts: the game mode and the slot.
///
///     persistence->SetGameMode(VelmoraGameMode::Regular);
///     persistence->SetActiveSaveSlotIndex(persistence->GetNextSaveSlot());
///     persistence->BeginSave();                     // a writer on save_data_00
///     persistence->WriteSaveDataByType(sceneData);  // under the record's key
///     persistence->FinishSave();                    // the file is written here
///
/// It lives for the whole run and reads the user information when it wakes. A user-information file that cannot be
/// read is moved aside, never overwritten, and the slot tables are rebuilt from the slot files found, so that a new
/// game cannot take the place of a real save.
class PersistenceManager : public Basics::ConfigurableSingleton<PersistenceManager, PersistenceSettings> {
public:
    /// The highest slot index looked for when the slot tables are rebuilt from the files.
    static constexpr std::int32_t MaxRecoveredSlotIndex = 99;

    std::optional<VelmoraGameMode> ActiveGameMode() const { return activeGameMode_; }
    void SetGameMode(VelmoraGameMode mode) { activeGameMode_ = mode; }
    /// Throws InvalidOperationError "Game Mode not selected" without a mode, OutOfRangeError for an unknown one.
    std::vector<VelmoraSaveSlotInfo>& ActiveModeSlotInfos();

    VelmoraUserInfo LoadUserInfo();
    /// Makes `info` the current record and writes the user-information file.
    void SaveUserInfo(VelmoraUserInfo info);
    VelmoraUserInfo GetUserInfo() const { return userInfo_; }
    /// Puts back an earlier record in memory only, after a save that failed before its files were written.
    void RevertUserInfo(VelmoraUserInfo info) { userInfo_ = std::move(info); }
    /// The current record's options, which the options manager shares.
    VelmoraOptions& Options() { return userInfo_.options; }
    /// Raises `hasSavesVar` once a session when the story table has records, deleted ones included. The wake does it
    /// for the first session; the flag lives on a session board, so the title calls it again after each reset.
    void RaiseHasSavesVar();
    /// The user-information file could not be read this run and was moved aside under this root.
    const std::optional<std::string>& SetAsideUserInfoRoot() const { return setAsideRoot_; }

    /// The index a new game takes: the table's length.
    std::int32_t GetNextSaveSlot();
    /// The slot that Continue resumes: the one with a save and the newest time stamp (the first of equals). None when
    /// no slot has a save.
    std::optional<std::int32_t> GetLatestSaveSlot();
    std::int32_t GetActiveSaveSlotIndex() const { return activeSaveSlotIndex_; }
    void SetActiveSaveSlotIndex(std::int32_t index);
    /// A copy of the record, or an empty one past the table's end.
    VelmoraSaveSlotInfo GetSaveSlotInfo(std::int32_t index);
    VelmoraSaveSlotInfo GetActiveSaveSlotInfo() { return GetSaveSlotInfo(activeSaveSlotIndex_); }
    VelmoraSaveSlotInfo GetCurrentSaveSlotInfo() { return GetActiveSaveSlotInfo(); }
    /// An empty record of this difficulty at `slotIndex`, in memory only: the first save writes it.
    void CreateNewSaveSlot(std::int32_t slotIndex, VelmoraDifficultySetting difficulty);
    /// Empties the record and writes the user information; the slot's file stays until a save replaces it. Here and
    /// below, an index outside the table throws OutOfRangeError.
    void DeleteSave(std::int32_t slotIndex, VelmoraGameMode gameMode);
    void FixSlotArraySize(VelmoraGameMode gameMode, std::int32_t requiredLength);
    void FixSlotArraySize();
    /// Stores `info` at `index` (the active slot by default) and writes the user information.
    void WriteSaveSlotInfo(const VelmoraSaveSlotInfo& info, std::optional<std::int32_t> index = {});

    /// The root of a slot's file in the active mode. Throws InvalidOperationError "No Active GameMode".
    std::string GetSaveSlotFilePath(std::int32_t index) const;
    std::string GetSaveSlotFilePath(VelmoraGameMode mode, std::int32_t index) const;

    void BeginCompoundSave() { SaveStorage::BeginCompoundSave(); }
    void EndCompoundSave() { SaveStorage::EndCompoundSave(); }
    /// Drops every file that the open compound save holds, leaving the old files.
    void CancelCompoundSave() { SaveStorage::CancelCompoundSave(); }

    /// Opens a writer on the active slot's file. Throws StorageError for a damaged file, which it would destroy.
    void BeginSave();
    /// Commits and drops the writer.
    void FinishSave();
    /// Drops the writer without writing.
    void CancelSave() { writer_.reset(); }
    bool IsSaving() const { return writer_ != nullptr; }
    /// Opens a reader on the active slot's file, read from disk. Throws StorageError when it is missing or damaged.
    void BeginLoad();
    void FinishLoad() { reader_.reset(); }

    template <class T>
    void WriteSaveDataByType(const T& data) {
        OpenWriter().Write(SaveRecordKey<T>, data);
    }
    /// Throws MissingKeyError or InvalidCastError as the reader does.
    template <class T>
    T ReadSaveData() const {
        return OpenReader().template Read<T>(SaveRecordKey<T>);
    }
    bool HasSaveData(std::string_view key) const { return OpenReader().Contains(key); }
    template <class T>
    bool TryReadSaveData(T& result) const {
        return OpenReader().TryRead(SaveRecordKey<T>, result);
    }

    /// The ending was reached in the active slot: NotComplete becomes Complete.
    void MarkSaveEnding();
    /// The first story slot whose ending the title has not yet announced, or -1.
    std::int32_t GetSaveEndingMessage() const;
    /// The title announced the ending of that story slot, in either mode. Throws OutOfRangeError past the table.
    void MarkSaveEndingRead(std::int32_t index);

private:
    VELMORA_DESCRIBED;

    Mode InstanceMode() const override { return Mode::Application; }
    void OnAwake() override;

    std::vector<VelmoraSaveSlotInfo>& SlotInfos(VelmoraGameMode mode);
    VelmoraGameMode RequireMode(std::string_view message) const;
    std::optional<VelmoraUserInfo> ReadUserInfoFile();
    VelmoraUserInfo RecoverFromUnreadableUserInfo(const std::exception& failure);
    std::vector<VelmoraSaveSlotInfo> FindSlotFiles(VelmoraGameMode mode) const;
    void LogStoryTable(std::string_view heading) const;
    SaveWriter& OpenWriter() const;
    const SaveReader& OpenReader() const;

    VelmoraUserInfo userInfo_;
    std::int32_t activeSaveSlotIndex_ = 0;
    std::optional<VelmoraGameMode> activeGameMode_;
    std::optional<std::string> setAsideRoot_;
    std::optional<int> hasSavesRaisedInSession_;
    std::unique_ptr<SaveWriter> writer_;
    std::unique_ptr<SaveReader> reader_;
};

} // namespace Velmora::Game
