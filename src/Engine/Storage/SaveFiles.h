#pragma once

#include "Engine/Content/Json.h"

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

} // namespace Velmora::SaveFiles
