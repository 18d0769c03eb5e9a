/*
 * Holds the user information, meaning the slot tables of both game modes and the options, in
 * memory and writes it whole to one file, while the game data of each slot has a file of its own.
 * The information is loaded on awake; an unreadable file is set aside and the slot tables are
 * rebuilt from the slot files. The active mode and active slot index decide which table and which
 * file most slot calls use, so both must be chosen first. Slot data is written between BeginSave
 * and FinishSave, and read after BeginLoad.
 */
#include "VelmoraGame/Persistence/PersistenceManager.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/Debugging/HvxDebugging.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"
#include "Engine/Localization/Format.h"
#include "Engine/Localization/Localization.h"

#include <algorithm>
#include <filesystem>

namespace Velmora::Game {
namespace {

constexpr std::string_view SetAsideSuffix = "_unreadable";
constexpr std::string_view PersistenceCategory = "Persistence";
constexpr std::string_view NoticeTable = "GameStrings";
constexpr std::string_view UnreadableUserInfoKey = "user_info_unreadable";

std::string FormatSlotRoot(std::string_view format, std::int32_t index) {
    const FormatArgument argument(static_cast<std::int64_t>(index));
    return FormatString(format, std::span(&argument, 1));
}

/// Throws OutOfRangeError for an index outside the table.
VelmoraSaveSlotInfo& SlotAt(std::vector<VelmoraSaveSlotInfo>& table, std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= table.size())
        throw OutOfRangeError("There is no slot {} in a table of {}", index, table.size());
    return table[index];
}

} // namespace

void PersistenceManager::OnAwake() {
    LoadUserInfo();
}

std::vector<VelmoraSaveSlotInfo>& PersistenceManager::SlotInfos(VelmoraGameMode mode) {
    switch (mode) {
    case VelmoraGameMode::Regular:
        return userInfo_.slotInfos;
    case VelmoraGameMode::Roguelike:
        return userInfo_.roguelikeSlotInfos;
    }
    // Reached only by a value that names neither mode, such as one cast from a number.
    throw OutOfRangeError("There is no game mode {}", static_cast<int>(mode));
}

VelmoraGameMode PersistenceManager::RequireMode(std::string_view message) const {
    // There is no default mode: a call made before one is chosen throws instead of touching the
    // wrong table.
    if (!activeGameMode_)
        throw InvalidOperationError("{}", message);
    return *activeGameMode_;
}

std::vector<VelmoraSaveSlotInfo>& PersistenceManager::ActiveModeSlotInfos() {
    return SlotInfos(RequireMode("Game Mode not selected"));
}

// ---- user information ----

VelmoraUserInfo PersistenceManager::LoadUserInfo() {
    std::optional<VelmoraUserInfo> loaded;
    if (SaveStorage::Exists(config->saveUserInfoFile)) {
        try {
            loaded = ReadUserInfoFile();
        } catch (const Error& failure) {
            loaded = RecoverFromUnreadableUserInfo(failure);
        }
    }
    // Reached when there is no file or it yields no record. The defaults are written at once, and
    // SaveUserInfo leaves them in userInfo_, from where they are copied back.
    if (!loaded) {
        SaveUserInfo(VelmoraUserInfo::Default());
        loaded = userInfo_;
    }
    userInfo_ = std::move(*loaded);
    // Must follow the assignment above, since it looks at the slot table in userInfo_.
    RaiseHasSavesVar();
    LogStoryTable(fmt::format("User info loaded with {} regular slots", userInfo_.slotInfos.size()));
    return userInfo_;
}

std::optional<VelmoraUserInfo> PersistenceManager::ReadUserInfoFile() {
    const SaveReader reader(config->saveUserInfoFile);
    // Absent tables read as empty ones; they are written in full by the next save.
    return reader.Read<VelmoraUserInfo>(VelmoraUserInfo::RecordKey);
}

VelmoraUserInfo PersistenceManager::RecoverFromUnreadableUserInfo(const std::exception& failure) {
    namespace fs = std::filesystem;
    const std::string root = config->saveUserInfoFile;
    std::string aside = root + std::string(SetAsideSuffix);
    // Looks for a free name so that files set aside earlier are kept. For a root "user" it tries
    // "user_unreadable", then "user_unreadable_2", then "user_unreadable_3".
    for (int attempt = 2; fs::exists(SaveStorage::PathOf(aside)); ++attempt)
        aside = fmt::format("{}{}_{}", root, SetAsideSuffix, attempt);
    // Has to come before SaveUserInfo below, which writes to the same root and would replace the
    // unreadable file. If the rename fails it throws, and nothing has been written by then.
    fs::rename(SaveStorage::PathOf(root), SaveStorage::PathOf(aside));
    setAsideRoot_ = aside;
    Common::HvxDebugging::LogError(fmt::format("The user information could not be read ({}). It was kept as {}, and "
                                               "the slots were rebuilt from the save files found",
                                               failure.what(), SaveStorage::PathOf(aside)),
                                   nullptr, PersistenceCategory);
    Guarded(this, [] { Common::HvxDebugging::ShowErrorPopup(Localization::Get(NoticeTable, UnreadableUserInfoKey)); });
    // Only the slot tables are rebuilt; everything else in the record, the options included,
    // starts from the defaults.
    VelmoraUserInfo recovered = VelmoraUserInfo::Default();
    recovered.slotInfos = FindSlotFiles(VelmoraGameMode::Regular);
    recovered.roguelikeSlotInfos = FindSlotFiles(VelmoraGameMode::Roguelike);
    SaveUserInfo(recovered);
    return recovered;
}

std::vector<VelmoraSaveSlotInfo> PersistenceManager::FindSlotFiles(VelmoraGameMode mode) const {
    std::vector<VelmoraSaveSlotInfo> table;
    // Goes through the whole range instead of stopping at the first missing file, because there
    // may be gaps between used slots.
    for (std::int32_t index = 0; index <= MaxRecoveredSlotIndex; ++index) {
        if (!SaveStorage::Exists(GetSaveSlotFilePath(mode, index)))
            continue;
        // Fills the gap with empty slots so that a slot's position equals its index. Files for 0
        // and 3 give a table of four in which 1 and 2 are empty.
        for (auto next = static_cast<std::int32_t>(table.size()); next <= index; ++next)
            table.push_back(VelmoraSaveSlotInfo::Empty(next, mode));
        // Its summary is lost, but the slot is taken: it lists, loads, and no new game lands on it.
        table[index].hasSave = true;
    }
    return table;
}

// The record is taken by value because callers pass userInfo_ itself; the move below then takes
// from a copy and not from its own target. Memory changes before the file does, so after a failed
// write userInfo_ still holds the new record.
void PersistenceManager::SaveUserInfo(VelmoraUserInfo info) {
    userInfo_ = std::move(info);
    SaveWriter writer(config->saveUserInfoFile);
    writer.Write(VelmoraUserInfo::RecordKey, userInfo_);
    writer.Commit();
    LogStoryTable(fmt::format("User info saved with {} slots", userInfo_.slotInfos.size()));
}

void PersistenceManager::LogStoryTable(std::string_view heading) const {
    Log::Info("{}", heading);
    for (std::size_t i = 0; i < userInfo_.slotInfos.size(); ++i)
        Log::Info("slot #{}:\n{}", i, userInfo_.slotInfos[i].StringifySlotInfo(true));
}

void PersistenceManager::RaiseHasSavesVar() {
    const int session = GlobalResetIndex();
    if (userInfo_.slotInfos.empty() || !config->hasSavesVar || hasSavesRaisedInSession_ == session)
        return;
    // Noted before raising, so a listener that leads back here does not raise it a second time. A
    // later load under the same reset index does not raise it either.
    hasSavesRaisedInSession_ = session;
    config->hasSavesVar->Raise();
}

// ---- slots ----

std::int32_t PersistenceManager::GetNextSaveSlot() {
    // New slots go at the end: a table of three gives 3. A deleted slot keeps its place in the
    // table, so its index is not handed out again.
    return static_cast<std::int32_t>(ActiveModeSlotInfos().size());
}

std::optional<std::int32_t> PersistenceManager::GetLatestSaveSlot() {
    const std::vector<VelmoraSaveSlotInfo>& table = ActiveModeSlotInfos();
    const VelmoraSaveSlotInfo* latest = nullptr;
    // Slots without a save are passed over. The comparison is strict, so of two equal timestamps
    // the earlier slot in the table wins.
    for (const VelmoraSaveSlotInfo& info : table)
        if (info.hasSave && (!latest || info.timestamp > latest->timestamp))
            latest = &info;
    if (!latest)
        return std::nullopt;
    return latest->slotIndex;
}

// The index is not checked against the table, which grows only when a slot is created or written.
void PersistenceManager::SetActiveSaveSlotIndex(std::int32_t index) {
    activeSaveSlotIndex_ = index;
    Log::Info("active save slot set to {}", index);
}

VelmoraSaveSlotInfo PersistenceManager::GetSaveSlotInfo(std::int32_t index) {
    const std::vector<VelmoraSaveSlotInfo>& table = ActiveModeSlotInfos();
    if (index >= 0 && static_cast<std::size_t>(index) < table.size())
        return table[index];
    // An index outside the table gives an empty record and does not grow the table. The mode can
    // be dereferenced here because ActiveModeSlotInfos has already thrown if none was chosen.
    return VelmoraSaveSlotInfo::Empty(index, *activeGameMode_);
}

// Changes memory only; the new slot reaches the file with the next SaveUserInfo. Whatever the slot
// held before is replaced.
void PersistenceManager::CreateNewSaveSlot(std::int32_t slotIndex, VelmoraDifficultySetting difficulty) {
    const VelmoraGameMode mode = RequireMode("Game Mode not selected");
    // Grows the table first, so that SlotAt finds the slot: index 4 in a table of two appends 2, 3
    // and 4. A negative index appends nothing and makes SlotAt throw.
    FixSlotArraySize(mode, slotIndex + 1);
    VelmoraSaveSlotInfo& info = SlotAt(SlotInfos(mode), slotIndex);
    info = VelmoraSaveSlotInfo::Empty(slotIndex, mode);
    info.difficultySetting = difficulty;
}

void PersistenceManager::DeleteSave(std::int32_t slotIndex, VelmoraGameMode gameMode) {
    // The entry is emptied and not erased, because erasing would shift later slots away from the
    // index that also names their files.
    SlotAt(SlotInfos(gameMode), slotIndex) = VelmoraSaveSlotInfo::Empty(slotIndex, gameMode);
    SaveUserInfo(userInfo_);
}

void PersistenceManager::FixSlotArraySize(VelmoraGameMode gameMode, std::int32_t requiredLength) {
    std::vector<VelmoraSaveSlotInfo>& table = SlotInfos(gameMode);
    // The table only ever grows here. Existing entries stay as they are, and a required length at
    // or below the current size does nothing.
    for (auto index = static_cast<std::int32_t>(table.size()); index < requiredLength; ++index)
        table.push_back(VelmoraSaveSlotInfo::Empty(index, gameMode));
}

void PersistenceManager::FixSlotArraySize() {
    // The length is one more than the index: active slot 2 needs a table of three.
    FixSlotArraySize(RequireMode("Game Mode not selected"), activeSaveSlotIndex_ + 1);
}

void PersistenceManager::WriteSaveSlotInfo(const VelmoraSaveSlotInfo& info, std::optional<std::int32_t> index) {
    // Makes room for the active slot only. An explicit index beyond the table still throws: with
    // slot 1 active and a table of two, index 5 is refused.
    FixSlotArraySize();
    SlotAt(ActiveModeSlotInfos(), index.value_or(activeSaveSlotIndex_)) = info;
    SaveUserInfo(userInfo_);
}

// ---- slot files ----

std::string PersistenceManager::GetSaveSlotFilePath(std::int32_t index) const {
    return GetSaveSlotFilePath(RequireMode("No Active GameMode"), index);
}

std::string PersistenceManager::GetSaveSlotFilePath(VelmoraGameMode mode, std::int32_t index) const {
    switch (mode) {
    case VelmoraGameMode::Regular:
        return FormatSlotRoot(config->regularSaveSlotDataFile, index);
    case VelmoraGameMode::Roguelike:
        return FormatSlotRoot(config->roguelikeSaveSlotDataFile, index);
    }
    throw OutOfRangeError("There is no game mode {}", static_cast<int>(mode));
}

void PersistenceManager::BeginSave() {
    // The path is fixed now, so changing the active slot before FinishSave does not redirect the
    // save. A writer left from an unfinished save is replaced without being committed.
    writer_ = std::make_unique<SaveWriter>(GetSaveSlotFilePath(activeSaveSlotIndex_));
}

void PersistenceManager::FinishSave() {
    // The writer is taken out before the commit, so even a commit that throws ends this save, and
    // OpenWriter throws until the next BeginSave.
    std::unique_ptr<SaveWriter> writer = std::move(writer_);
    if (!writer)
        throw InvalidOperationError("No save was begun");
    writer->Commit();
}

void PersistenceManager::BeginLoad() {
    auto reader = std::make_unique<SaveReader>(GetSaveSlotFilePath(activeSaveSlotIndex_));
    // Reads into a local first: if this throws, reader_ still holds the reader of the last
    // successful load.
    reader->Reload();
    reader_ = std::move(reader);
}

SaveWriter& PersistenceManager::OpenWriter() const {
    if (!writer_)
        throw InvalidOperationError("No save was begun");
    return *writer_;
}

const SaveReader& PersistenceManager::OpenReader() const {
    if (!reader_)
        throw InvalidOperationError("No load was begun");
    return *reader_;
}

// ---- ending marks ----

void PersistenceManager::MarkSaveEnding() {
    VelmoraSaveSlotInfo info = GetSaveSlotInfo(activeSaveSlotIndex_);
    // Only an uncompleted slot moves on. One already marked Notified stays so, or finishing the
    // game again would bring its message back.
    if (info.endingStatus == VelmoraSaveSlotInfo::EndingStatus::NotComplete)
        info.endingStatus = VelmoraSaveSlotInfo::EndingStatus::Complete;
    WriteSaveSlotInfo(info);
}

std::int32_t PersistenceManager::GetSaveEndingMessage() const {
    // Finds the first story slot whose ending has not been announced, or -1 if there is none. With
    // Notified, Complete, Complete it gives 1; once slot 1 is marked read, it gives 2.
    const auto found = std::ranges::find(userInfo_.slotInfos, VelmoraSaveSlotInfo::EndingStatus::Complete,
                                         &VelmoraSaveSlotInfo::endingStatus);
    return found == userInfo_.slotInfos.end() ? -1 : static_cast<std::int32_t>(found - userInfo_.slotInfos.begin());
}

// The -1 that GetSaveEndingMessage gives for no message must not be passed on, since SlotAt throws
// for it.
void PersistenceManager::MarkSaveEndingRead(std::int32_t index) {
    // The ending message belongs to a story slot, whichever mode the title is in.
    SlotAt(userInfo_.slotInfos, index).endingStatus = VelmoraSaveSlotInfo::EndingStatus::Notified;
    SaveUserInfo(userInfo_);
}

} // namespace Velmora::Game

namespace Velmora {

using Basics::MonoSingletonBase;
using Game::PersistenceManager;
using Game::PersistenceSettings;

VELMORA_TYPE(PersistenceSettings, Asset) {
    type.Field("saveUserInfoFile", &PersistenceSettings::saveUserInfoFile);
    type.Field("regularSaveSlotDataFile", &PersistenceSettings::regularSaveSlotDataFile);
    type.Field("roguelikeSaveSlotDataFile", &PersistenceSettings::roguelikeSaveSlotDataFile);
    type.Field("compressionMode", &PersistenceSettings::compressionMode);
    type.Field("securityMode", &PersistenceSettings::securityMode);
    type.Field("hasSavesVar", &PersistenceSettings::hasSavesVar);
}

VELMORA_TYPE(PersistenceManager, MonoSingletonBase) {}

} // namespace Velmora
