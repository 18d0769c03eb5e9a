/*
 * Collects the ids of scene objects and reports those shared between scenes. AddFrom appends an
 * entry on each call without looking for duplicates; Verify later walks the entries in order and
 * only logs. The type descriptions at the end name the fields for the content system.
 */
#include "Common/Ids/GUIDRepeatTable.h"

#include "Common/Utils/ColorUtils.h"
#include "Common/Utils/StringExtensions.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scenes.h"

#include <unordered_map>

namespace Velmora::Common {

void GUIDRepeatTable::AddFrom(const GuidObject& object) {
    entries.push_back({object.objID, Scenes::CurrentName(), object.Name()});
}

void GUIDRepeatTable::Verify() const {
    std::unordered_map<std::string, const Entry*> firstById;
    for (const Entry& entry : entries) {
        // An id already in the map keeps its first entry, so later ones are compared with that
        // holder, not with their neighbour. For one id in scenes A, B, A, B, the two B entries are
        // reported, both against A.
        const auto [first, isNew] = firstById.emplace(entry.guid, &entry);
        if (isNew || first->second->scene == entry.scene)
            continue;
        const std::string report = "Repeat GUID: guid" + entry.guid + " is in " + entry.scene + " and " +
                                   first->second->scene + " (Object Name " + entry.sceneObjName + ")";
        Log::Error("{}", WithColor(report, ColorUtils::Red));
    }
}

} // namespace Velmora::Common

namespace Velmora {
using Common::AssetWithGUID;
using Common::GuidObject;
using Common::GUIDRepeatTable;

VELMORA_TYPE(AssetWithGUID, Asset) {
    type.Field("_id", &AssetWithGUID::_id).UniqueId();
}
VELMORA_TYPE(GuidObject, Component) {
    type.Field("objID", &GuidObject::objID).UniqueId();
}
VELMORA_TYPE(GUIDRepeatTable::Entry) {
    type.Field("guid", &GUIDRepeatTable::Entry::guid);
    type.Field("scene", &GUIDRepeatTable::Entry::scene);
    type.Field("sceneObjName", &GUIDRepeatTable::Entry::sceneObjName);
}
VELMORA_TYPE(GUIDRepeatTable, Asset) {
    type.Field("entries", &GUIDRepeatTable::entries);
}
} // namespace Velmora
