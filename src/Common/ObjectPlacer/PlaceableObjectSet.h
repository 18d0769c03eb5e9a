#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Core/Component.h"

#include <optional>
#include <string>
#include <vector>

namespace Velmora::Common {

/// A palette of recurring objects for scene authors: entry i is (labels[i], templates[i], offsets[i]).
class PlaceableObjectSet : public Asset {
public:
    struct Entry {
        const std::string& label;
        const SceneObject* templateObject;
        Vec3 offset;
    };

    std::optional<std::vector<std::string>> labels;
    std::optional<std::vector<Vec3>> offsets;
    std::optional<std::vector<const SceneObject*>> templates;
    /// West, north-west, north, north-east, east, south-east, south, south-west.
    std::string arrows = "←↖↑↗→↘↓↙";

    /// The shortest of the three lists; 0 when any is missing.
    int Length() const;
    /// Throws OutOfRangeError for an index outside 0 .. Length - 1.
    Entry operator[](int index) const;

private:
    VELMORA_DESCRIBED;
};

/// Names the set its object was placed from.
class PlaceableObject : public Component {
public:
    const PlaceableObjectSet* set = nullptr;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Common
