/*
 * Answers two lookups over the table: from an entry and a mode to a material, and from a material
 * back to its entry. The reverse map is built anew on each call, and the content check runs the
 * same build to find duplicates.
 */
#include "Common/Rendering/ReflectionMaterialsTable.h"

#include "Engine/Content/Contexts.h"
#include "Engine/Content/Type.h"
#include "Engine/Rendering/Material.h"

namespace Velmora::Common {

Material* ReflectionMaterialsTable::Entry::GetMaterial(ReflectionMode mode) const {
    switch (mode) {
    case ReflectionMode::NoWaterOptimized:
        return noReflectOptimized;
    case ReflectionMode::NearWaterNoReflection:
        return waterInteractionNoReflect;
    case ReflectionMode::Reflection:
        return reflectionVersion;
    case ReflectionMode::Submerge:
        return submergeVersion;
    case ReflectionMode::ReflectionSlow:
        return slowVersion;
    }
    // The five cases all return, so this is reached just for a number cast to the enum that
    // matches none of them, such as 5.
    throw OutOfRangeError("reflectionMode: there is no reflection mode {}", static_cast<int>(mode));
}

std::unordered_map<const Material*, const ReflectionMaterialsTable::Entry*>
ReflectionMaterialsTable::BuildDictionary() const {
    // The values point into `entries`, so the map must not outlive a change to that vector: adding
    // or removing an entry can move the others.
    std::unordered_map<const Material*, const Entry*> byMaterial;
    // All slots of all entries share one key space, so a material repeated within a single entry
    // fails just like one repeated across two. An empty slot counts as a key as well: the first
    // null is stored, the second throws and is named "null".
    for (const Entry& entry : entries)
        for (const Material* material : {entry.noReflectOptimized, entry.waterInteractionNoReflect,
                                         entry.reflectionVersion, entry.submergeVersion, entry.slowVersion})
            if (!byMaterial.emplace(material, &entry).second)
                throw InvalidOperationError("The reflection table lists the material {} twice",
                                            material ? material->Name() : "null");
    return byMaterial;
}

void ReflectionMaterialsTable::Check(LoadContext& context) const {
    // Runs the build for its duplicate test alone; the map is dropped.
    context.Try([this] { BuildDictionary(); });
}

} // namespace Velmora::Common

namespace Velmora {
using Common::ReflectionMaterialsTable;

VELMORA_TYPE(ReflectionMaterialsTable::Entry) {
    type.Field("noReflectOptimized", &ReflectionMaterialsTable::Entry::noReflectOptimized);
    type.Field("waterInteractionNoReflect", &ReflectionMaterialsTable::Entry::waterInteractionNoReflect);
    type.Field("reflectionVersion", &ReflectionMaterialsTable::Entry::reflectionVersion);
    type.Field("submergeVersion", &ReflectionMaterialsTable::Entry::submergeVersion);
    type.Field("slowVersion", &ReflectionMaterialsTable::Entry::slowVersion);
}

VELMORA_TYPE(ReflectionMaterialsTable, Asset) {
    type.Field("Refreshed", &ReflectionMaterialsTable::Refreshed);
    type.Field("entries", &ReflectionMaterialsTable::entries);
}

} // namespace Velmora
