#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Core/Event.h"

#include <unordered_map>
#include <vector>

namespace Velmora {
class Material;
}

namespace Velmora::Common {

/// The water variants of world materials: one entry per material family, a material for each way a sprite meets
/// water. The art tools pick a sprite's variant from it.
class ReflectionMaterialsTable : public Asset {
public:
    enum class ReflectionMode {
        NoWaterOptimized = 0,
        NearWaterNoReflection = 1,
        Reflection = 2,
        Submerge = 3,
        ReflectionSlow = 4
    };

    struct Entry {
        Material* noReflectOptimized = nullptr;
        Material* waterInteractionNoReflect = nullptr;
        Material* reflectionVersion = nullptr;
        Material* submergeVersion = nullptr;
        Material* slowVersion = nullptr;

        /// Throws OutOfRangeError for a mode outside the five.
        Material* GetMaterial(ReflectionMode mode) const;
    };

    /// Raised when the art tools edit the table.
    Event<> Refreshed;
    std::vector<Entry> entries;

    /// Every material of every entry to its entry. Throws InvalidOperationError for a material listed twice.
    std::unordered_map<const Material*, const Entry*> BuildDictionary() const;
    void Check(LoadContext& context) const override;

private:
    VELMORA_DESCRIBED;
};
VELMORA_ENUM(ReflectionMaterialsTable::ReflectionMode, NoWaterOptimized, NearWaterNoReflection, Reflection, Submerge,
             ReflectionSlow);

} // namespace Velmora::Common
