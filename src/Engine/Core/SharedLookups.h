#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Velmora {

class Component;
class SceneObject;

namespace Detail {

/// The first component that each kind of lookup matches in an object's list, shared between a template and the
/// copies made from it. A copy holds the same types in the same order, so every lookup finds the same place in it,
/// and what one copy learns saves every other copy the casts. An object uses what it shares only while its list is
/// as it was when it began to share.
class SharedLookups {
public:
    using Caster = void* (*)(Component&);
    /// An object's component list as its version and length tell it.
    struct ListState {
        std::uint32_t version;
        std::size_t components;
        bool operator==(const ListState&) const = default;
    };

    /// From now on `copy`, whose list is in `copyState`, shares with `original`, whose list is in `originalState`.
    static void Share(const SceneObject& original, ListState originalState, const SceneObject& copy,
                      ListState copyState);
    /// What the object shares, while its list is still in the state it shared from. Null otherwise.
    static SharedLookups* Of(const SceneObject& object, ListState now);
    /// Called as the object goes.
    static void Forget(const SceneObject& object);

    std::optional<std::size_t> Find(Caster cast) const;
    void Learn(Caster cast, std::size_t first);
    /// The places of every component in `components`, the list as shared, that `cast` matches, living or not.
    const std::vector<std::size_t>& AllMatches(Caster cast, const std::vector<std::unique_ptr<Component>>& components);

private:
    std::vector<std::pair<Caster, std::size_t>> firsts_;
    std::vector<std::pair<Caster, std::vector<std::size_t>>> matches_;
};

} // namespace Detail
} // namespace Velmora
