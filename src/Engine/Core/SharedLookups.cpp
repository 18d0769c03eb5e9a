#include "Engine/Core/SharedLookups.h"

#include <algorithm>
#include <unordered_map>

namespace Velmora::Detail {

namespace {

struct Sharing {
    std::shared_ptr<SharedLookups> lookups;
    SharedLookups::ListState state;
};

/// Only objects that were copied or copied from are here, each until it goes. Never destroyed, so that objects that
/// outlive the program's statics can still leave it.
std::unordered_map<const SceneObject*, Sharing>& Sharings() {
    static auto* sharings = new std::unordered_map<const SceneObject*, Sharing>();
    return *sharings;
}

} // namespace

void SharedLookups::Share(const SceneObject& original, ListState originalState, const SceneObject& copy,
                          ListState copyState) {
    auto& sharings = Sharings();
    Sharing& source = sharings[&original];
    // An original whose list changed since it began to share starts afresh; its earlier copies keep the old lookups.
    if (!source.lookups || source.state != originalState)
        source = {std::make_shared<SharedLookups>(), originalState};
    std::shared_ptr<SharedLookups> lookups = source.lookups;
    sharings[&copy] = {std::move(lookups), copyState};
}

SharedLookups* SharedLookups::Of(const SceneObject& object, ListState now) {
    auto& sharings = Sharings();
    if (sharings.empty())
        return nullptr;
    const auto found = sharings.find(&object);
    return found != sharings.end() && found->second.state == now ? found->second.lookups.get() : nullptr;
}

void SharedLookups::Forget(const SceneObject& object) {
    if (auto& sharings = Sharings(); !sharings.empty())
        sharings.erase(&object);
}

std::optional<std::size_t> SharedLookups::Find(Caster cast) const {
    const auto found =
        std::find_if(firsts_.begin(), firsts_.end(), [&](const auto& entry) { return entry.first == cast; });
    return found == firsts_.end() ? std::nullopt : std::optional(found->second);
}

void SharedLookups::Learn(Caster cast, std::size_t first) {
    firsts_.emplace_back(cast, first);
}

const std::vector<std::size_t>& SharedLookups::AllMatches(Caster cast,
                                                          const std::vector<std::unique_ptr<Component>>& components) {
    for (const auto& [known, places] : matches_)
        if (known == cast)
            return places;
    std::vector<std::size_t> places;
    for (std::size_t i = 0; i < components.size(); ++i)
        if (cast(*components[i]))
            places.push_back(i);
    return matches_.emplace_back(cast, std::move(places)).second;
}

} // namespace Velmora::Detail
