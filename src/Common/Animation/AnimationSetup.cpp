/*
 * Looks up a setup's clips by id, as a whole map or one entry at a time, and registers the fields
 * that content fills.
 */
#include "Common/Animation/AnimationSetup.h"

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Content/Type.h"

namespace Velmora::Common {

std::unordered_map<std::string, AnimationClip*> AnimationSetup::BuildDict() const {
    std::unordered_map<std::string, AnimationClip*> clips;
    // emplace leaves an existing key alone and returns false, which exposes a repeated id.
    for (const Entry& entry : entries)
        if (!clips.emplace(entry.id, entry.clip).second)
            throw ArgumentError("{}: the id \"{}\" is used twice", LogName(), entry.id);
    return clips;
}

// Scans in order, so the first entry with the id wins. The pointer aims into entries and dies when
// that vector reallocates.
const AnimationSetup::Entry* AnimationSetup::Find(const std::string& id) const {
    for (const Entry& entry : entries)
        if (entry.id == id)
            return &entry;
    return nullptr;
}

} // namespace Velmora::Common

namespace Velmora {
using Common::AnimationSetup;

VELMORA_TYPE(AnimationSetup::Entry) {
    type.Field("id", &AnimationSetup::Entry::id);
    type.Field("clip", &AnimationSetup::Entry::clip);
    type.Field("speed", &AnimationSetup::Entry::speed);
}
VELMORA_TYPE(AnimationSetup, Asset) {
    type.Field("entries", &AnimationSetup::entries);
}
} // namespace Velmora
