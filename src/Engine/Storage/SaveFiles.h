#pragma once

#include "Engine/Content/Json.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The storage's own file layer, shared by readers, writers and compound saves.
namespace Velmora::SaveFiles {

/// The records of a root as readers and writers see them: what an open compound save holds, else the file.
/// Empty when there is neither. Throws StorageError for a file that is no JSON object.
std::optional<Json> Load(std::string_view root);
/// Replaces the root's file at once, or holds the records until the open compound save ends.
void Store(std::string_view root, const Json& records);

/// The steps of putting files on disk, in the order a save takes them. A save of several files writes each one
/// (Create to Close), writes its journal the same way and puts it in place (Commit: from here on the save is made
/// and finishes even after a crash), replaces the old files (Replace) and drops the journal (Finish). SyncFolder
/// comes after every renaming step.
enum class Step { Create, Write, Flush, Close, Commit, Replace, SyncFolder, Finish };

/// Called before each step with the file that it touches. A non-zero result fails the step with that error number,
/// as a failing disk would. For tests that break or stop a save at each step; there is none by default.
using StepHook = std::function<int(Step step, const std::filesystem::path& file)>;
void SetStepHook(StepHook hook);

} // namespace Velmora::SaveFiles
