/*
 * Holds a save's records in memory as one JSON object, loaded from the root or empty, until Commit
 * stores the whole object.
 */
#include "Engine/Storage/SaveStorage.h"

#include "Engine/Storage/SaveFiles.h"

namespace Velmora {

SaveWriter::SaveWriter(std::string root)
    : root_(std::move(root)), records_(SaveFiles::Load(root_).value_or(Json::EmptyObject())) {}

void SaveWriter::WriteJson(std::string_view key, Json value) {
    records_.Remove(key);
    records_.Set(key, std::move(value));
}

void SaveWriter::Commit() {
    SaveFiles::Store(root_, records_);
}

} // namespace Velmora
