#include "Engine/Storage/SaveFiles.h"

#include "Engine/Core/Engine.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Storage/SaveStorage.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace Velmora {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view FileEnding = ".json";
// The new file is written beside the old one, so that the rename that puts it in place stays on one file system.
constexpr std::string_view PendingEnding = ".json.new";
constexpr mode_t FileMode = 0644;
// Names the files of a save of several files while they are put in place. No root's file can have this name.
constexpr std::string_view JournalName = "saves.journal";
constexpr std::string_view PendingJournalName = "saves.journal.new";

SaveFiles::StepHook stepHook;

/// The error number that the test hook injects into this step, or 0.
int Injected(SaveFiles::Step step, const std::filesystem::path& file) {
    return stepHook ? stepHook(step, file) : 0;
}

/// The open compound saves. Saving is done within one call, so one that is still open when the next frame begins
/// was left open by a failure: its files are dropped, and that is logged, rather than left to wait for an end.
struct CompoundSave : Object {
    int depth = 0;
    OrderedMap<std::string, Json> held;

    CompoundSave() { Engine::At(Phase::Input).Subscribe(this, &CompoundSave::DropForgotten); }

    void DropForgotten() {
        if (depth == 0)
            return;
        Log::Error("A compound save was left open; {} save file(s) in it were not written", held.size());
        depth = 0;
        held.clear();
    }
};

EngineLocal<CompoundSave> compound;

void CheckRoot(std::string_view root) {
    if (root.empty() || root == "." || root == ".." || root.find_first_of("/\\") != std::string_view::npos)
        throw ArgumentError("\"{}\" is no name for a save file", root);
}

fs::path Folder() {
    const std::string& folder = Engine::Settings().saveFolder;
    if (folder.empty())
        throw InvalidOperationError("The engine has no save folder");
    return fs::path(folder);
}

fs::path FileOf(std::string_view root, std::string_view ending) {
    CheckRoot(root);
    return Folder() / (std::string(root) + std::string(ending));
}

std::string ErrorText(int error) {
    return std::generic_category().message(error);
}

[[noreturn]] void Fail(const fs::path& file, std::string_view step, int error) {
    throw StorageError("Could not save {}: {} failed ({})", file.filename().string(), step, ErrorText(error));
}

std::optional<std::string> ReadText(const fs::path& file) {
    std::error_code error;
    if (!fs::exists(file, error))
        return std::nullopt;
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    if (!stream && !stream.eof())
        throw StorageError("Could not read {}", file.filename().string());
    return std::move(text).str();
}

Json ParseRecords(const fs::path& file, const std::string& text) {
    Json records;
    try {
        records = Json::Parse(text);
    } catch (const std::exception& error) {
        throw StorageError("{} is damaged: {}", file.filename().string(), error.what());
    }
    if (!records.IsObject())
        throw StorageError("{} is damaged: it holds no object of records", file.filename().string());
    return records;
}

/// Writes all of `text` to a new file and waits until the disk has it. On failure the partial file is removed.
void WriteDurably(const fs::path& file, std::string_view text) {
    using SaveFiles::Step;
    if (const int error = Injected(Step::Create, file))
        Fail(file, "creating the file", error);
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, FileMode);
    if (descriptor < 0)
        Fail(file, "creating the file", errno);
    const auto abandon = [&](std::string_view step, int error) {
        ::close(descriptor);
        ::unlink(file.c_str());
        Fail(file, step, error);
    };
    if (const int error = Injected(Step::Write, file))
        abandon("writing", error);
    for (std::size_t written = 0; written < text.size();) {
        const ssize_t count = ::write(descriptor, text.data() + written, text.size() - written);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            abandon("writing", count < 0 ? errno : ENOSPC);
        written += static_cast<std::size_t>(count);
    }
    if (const int error = Injected(Step::Flush, file))
        abandon("flushing to disk", error);
    if (::fsync(descriptor) != 0)
        abandon("flushing to disk", errno);
    int closeError = Injected(Step::Close, file);
    if (::close(descriptor) != 0 && closeError == 0)
        closeError = errno;
    if (closeError != 0) {
        ::unlink(file.c_str());
        Fail(file, "closing", closeError);
    }
}

/// Renames `from` over `to`. Returns the error number, or 0.
int Replace(SaveFiles::Step step, const fs::path& from, const fs::path& to) {
    if (const int error = Injected(step, to))
        return error;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

/// Makes a rename in `folder` last through a power cut. Some file systems cannot sync a folder; they need not.
void SyncFolder(const fs::path& folder) {
    if (Injected(SaveFiles::Step::SyncFolder, folder) != 0)
        return;
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
}

void MakeFolder() {
    std::error_code error;
    fs::create_directories(Folder(), error);
    if (error)
        throw StorageError("Could not make the save folder: {}", error.message());
}

struct Pending {
    fs::path pending;
    fs::path file;
};

fs::path JournalFile() {
    return Folder() / JournalName;
}

/// The roots that a journal names, or nothing for a damaged one.
std::optional<std::vector<std::string>> ReadJournal(const fs::path& journal) {
    Json roots;
    try {
        roots = Json::Parse(ReadText(journal).value_or(""));
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (!roots.IsArray())
        return std::nullopt;
    std::vector<std::string> names;
    for (const Json& root : roots.AsArray()) {
        if (!root.IsString())
            return std::nullopt;
        try {
            CheckRoot(root.AsString());
        } catch (const ArgumentError&) {
            return std::nullopt;
        }
        names.push_back(root.AsString());
    }
    return names;
}

/// Puts the journal's files in place, after a save of several files that stopped part of the way through. The
/// journal only exists once all of them were on disk, so the save is finished rather than undone. Throws
/// StorageError when a file cannot be put in place; the journal stays for the next attempt.
void FinishInterruptedSave() {
    const fs::path journal = JournalFile();
    std::error_code missing;
    if (!fs::exists(journal, missing))
        return;
    if (const std::optional<std::vector<std::string>> roots = ReadJournal(journal)) {
        for (const std::string& root : *roots) {
            const fs::path pending = FileOf(root, PendingEnding);
            const fs::path file = FileOf(root, FileEnding);
            if (!fs::exists(pending, missing))
                continue;
            if (const int error = Replace(SaveFiles::Step::Replace, pending, file))
                throw StorageError("Could not finish the last save: replacing {} failed ({})", file.filename().string(),
                                   ErrorText(error));
        }
        SyncFolder(Folder());
    } else {
        Log::Error("The journal of the last save is damaged; that save was not finished");
    }
    // A journal left behind would later put the half-written file of another save in place.
    int error = Injected(SaveFiles::Step::Finish, journal);
    if (error == 0 && ::unlink(journal.c_str()) != 0)
        error = errno;
    if (error != 0)
        throw StorageError("Could not finish the last save: its journal cannot be removed ({})", ErrorText(error));
    SyncFolder(Folder());
}

/// Writes the journal that names the files of a save and puts it in place: from then on the save is made.
void CommitJournal(const OrderedMap<std::string, Json>& files) {
    Json::Array roots;
    for (const auto& [root, records] : files)
        roots.emplace_back(root);
    const fs::path pending = Folder() / PendingJournalName;
    WriteDurably(pending, Json(std::move(roots)).Dump(false));
    if (const int error = Replace(SaveFiles::Step::Commit, pending, JournalFile())) {
        ::unlink(pending.c_str());
        Fail(JournalFile(), "replacing the old file", error);
    }
    SyncFolder(Folder());
}

/// Writes every file beside its old one first; only when all are on disk are they put in place. A save of several
/// files is made once its journal is in place: if putting a file in place fails after that, the save is finished by
/// the next read or write of the storage, in this run or the next.
void WriteAll(const OrderedMap<std::string, Json>& files) {
    MakeFolder();
    FinishInterruptedSave();
    std::vector<Pending> written;
    try {
        for (const auto& [root, records] : files) {
            Pending next{FileOf(root, PendingEnding), FileOf(root, FileEnding)};
            WriteDurably(next.pending, records.Dump(true) + "\n");
            written.push_back(std::move(next));
        }
        if (written.size() > 1)
            CommitJournal(files);
    } catch (...) {
        for (const Pending& file : written)
            ::unlink(file.pending.c_str());
        throw;
    }
    if (written.size() == 1) {
        if (const int error = Replace(SaveFiles::Step::Replace, written[0].pending, written[0].file)) {
            ::unlink(written[0].pending.c_str());
            Fail(written[0].file, "replacing the old file", error);
        }
        SyncFolder(Folder());
        return;
    }
    try {
        FinishInterruptedSave();
    } catch (const StorageError& error) {
        Log::Error("{}; it is finished by the next read or write of the saves", error.what());
    }
}

} // namespace

std::optional<Json> SaveFiles::Load(std::string_view root) {
    CheckRoot(root);
    if (const Json* held = compound->held.Find(std::string(root)))
        return *held;
    // Every access first finishes a save that stopped part of the way through.
    FinishInterruptedSave();
    const fs::path file = FileOf(root, FileEnding);
    const std::optional<std::string> text = ReadText(file);
    if (!text)
        return std::nullopt;
    return ParseRecords(file, *text);
}

void SaveFiles::Store(std::string_view root, const Json& records) {
    CheckRoot(root);
    if (compound->depth > 0) {
        compound->held[std::string(root)] = records;
        return;
    }
    OrderedMap<std::string, Json> one;
    one[std::string(root)] = records;
    WriteAll(one);
}

bool SaveStorage::Exists(std::string_view root) {
    CheckRoot(root);
    if (compound->held.Contains(std::string(root)))
        return true;
    // Every access first finishes a save that stopped part of the way through.
    FinishInterruptedSave();
    std::error_code error;
    return fs::is_regular_file(FileOf(root, FileEnding), error);
}

std::string SaveStorage::PathOf(std::string_view root) {
    return FileOf(root, FileEnding).string();
}

void SaveStorage::BeginCompoundSave() {
    ++compound->depth;
}

void SaveStorage::EndCompoundSave() {
    CompoundSave& save = *compound;
    if (save.depth == 0)
        throw InvalidOperationError("A compound save ended that never began");
    if (--save.depth > 0)
        return;
    const OrderedMap<std::string, Json> held = std::exchange(save.held, {});
    WriteAll(held);
}

void SaveStorage::CancelCompoundSave() {
    compound->depth = 0;
    compound->held.clear();
}

void SaveFiles::SetStepHook(StepHook hook) {
    stepHook = std::move(hook);
}

bool SaveStorage::InCompoundSave() {
    return compound->depth > 0;
}

} // namespace Velmora
