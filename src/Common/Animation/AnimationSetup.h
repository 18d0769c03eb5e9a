#pragma once

#include "Engine/Content/Asset.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace Velmora {
class AnimationClip;
}

namespace Velmora::Common {

/// The clips that a character plays by id.
class AnimationSetup : public Asset {
public:
    struct Entry {
        std::string id;
        AnimationClip* clip = nullptr;
        float speed = 1;
    };

    /// Throws ArgumentError for a repeated id.
    std::unordered_map<std::string, AnimationClip*> BuildDict() const;
    const Entry* Find(const std::string& id) const;

    std::vector<Entry> entries;
};

} // namespace Velmora::Common
