/*
 * Reads a root's records at construction and again on a reload; lookups in between use the records
 * held here.
 */
#include "Engine/Storage/SaveStorage.h"

#include "Engine/Storage/SaveFiles.h"

namespace Velmora {

SaveReader::SaveReader(std::string root)
    : root_(std::move(root)), records_(SaveFiles::Load(root_).value_or(Json::EmptyObject())) {}

void SaveReader::Reload() {
    std::optional<Json> records = SaveFiles::Load(root_);
    if (!records)
        throw StorageError("There is no save file {}", SaveStorage::PathOf(root_));
    // Reached only once loading has succeeded, so a failed reload keeps the earlier records.
    records_ = std::move(*records);
}

const Json& SaveReader::ReadJson(std::string_view key) const {
    if (const Json* record = records_.Find(key))
        return *record;
    throw MissingKeyError("The save file {} has no record \"{}\"", root_, key);
}

} // namespace Velmora
