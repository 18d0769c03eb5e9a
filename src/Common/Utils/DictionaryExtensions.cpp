/*
 * Resolves a stored value to a world position by trying each accepted type in turn.
 */
#include "Common/Utils/DictionaryExtensions.h"

namespace Velmora::Common::DictionaryExtensions {

Vec3 GetPos(const ObjectDictionary& map, const std::string& id) {
    const auto found = map.find(id);
    if (found == map.end())
        throw MissingKeyError("The key \"{}\" is missing", id);
    const std::any& value = found->second;
    // The pointer form of `any_cast` gives null instead of throwing, and matches the exact type
    // only. A null object reference falls through to the final throw.
    if (const auto* object = std::any_cast<Ref<SceneObject>>(&value); object && *object)
        return (*object)->Position();
    if (const auto* point = std::any_cast<Vec3>(&value))
        return *point;
    if (const auto* point = std::any_cast<Vec2>(&value))
        return {point->x, point->y, 0};
    throw InvalidOperationError("\"{}\" holds no position", id);
}

} // namespace Velmora::Common::DictionaryExtensions
