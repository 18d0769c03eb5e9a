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
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, FileMode);
    if (descriptor < 0)
        Fail(file, "creating the file", errno);
    const auto abandon = [&](std::string_view step) {
        const int error = errno;
        ::close(descriptor);
        ::unlink(file.c_str());
        Fail(file, step, error);
    };
    for (std::size_t written = 0; written < text.size();) {
        const ssize_t count = ::write(descriptor, text.data() + written, text.size() - written);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            abandon("writing");
        written += static_cast<std::size_t>(count);
    }
    if (::fsync(descriptor) != 0)
        abandon("flushing to disk");
    if (::close(descriptor) != 0) {
        const int error = errno;
        ::unlink(file.c_str());
        Fail(file, "closing", error);
    }
}

/// Makes a rename in `folder` last through a power cut. Some file systems cannot sync a folder; they need not.
void SyncFolder(const fs::path& folder) {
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

/// Writes every file beside its old one first; only when all are on disk are they put in place.
void WriteAll(const OrderedMap<std::string, Json>& files) {
    MakeFolder();
    std::vector<Pending> written;
    const auto removeWritten = [&](std::size_t from) {
        for (std::size_t i = from; i < written.size(); ++i)
            ::unlink(written[i].pending.c_str());
    };
    try {
        for (const auto& [root, records] : files) {
            Pending next{FileOf(root, PendingEnding), FileOf(root, FileEnding)};
            WriteDurably(next.pending, records.Dump(true) + "\n");
            written.push_back(std::move(next));
        }
    } catch (...) {
        removeWritten(0);
        throw;
    }
    for (std::size_t i = 0; i < written.size(); ++i) {
        if (::rename(written[i].pending.c_str(), written[i].file.c_str()) != 0) {
            const int error = errno;
            removeWritten(i);
            Fail(written[i].file, "replacing the old file", error);
        }
    }
    SyncFolder(Folder());
}

} // namespace

std::optional<Json> SaveFiles::Load(std::string_view root) {
    CheckRoot(root);
    if (const Json* held = compound->held.Find(std::string(root)))
        return *held;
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

bool SaveStorage::InCompoundSave() {
    return compound->depth > 0;
}

} // namespace Velmora
