#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Errors.h"

#include <any>
#include <string>
#include <unordered_map>

namespace Velmora::Common {

/// A board of named values of any kind, such as the local values a trigger hands to what it starts.
using ObjectDictionary = std::unordered_map<std::string, std::any>;

/// Typed reads and writes on an ObjectDictionary, by id or by the short name of a type.
namespace DictionaryExtensions {

/// Throws MissingKeyError for an absent id and InvalidCastError for a value of another type.
namespace Detail {
template <class T>
struct KeyType {
    using type = T;
};
template <class T>
struct KeyType<Ref<T>> {
    using type = T;
};
} // namespace Detail

/// The name a type files its value under: the short name, and for a Ref<T> that of T, so that a component filed
/// by GetByTypeOrComponent<T> reads back as GetByType<Ref<T>>.
template <class T>
std::string TypeKey() {
    return ShortTypeName(typeid(typename Detail::KeyType<T>::type));
}

template <class T>
T Get(const ObjectDictionary& map, const std::string& id) {
    const auto found = map.find(id);
    if (found == map.end())
        throw MissingKeyError("The key \"{}\" is missing", id);
    if (const T* value = std::any_cast<T>(&found->second))
        return *value;
    if constexpr (std::is_pointer_v<T>)
        if (const auto* null = std::any_cast<std::nullptr_t>(&found->second))
            return nullptr;
    throw InvalidCastError("\"{}\" holds no {}", id, ShortTypeName(typeid(T)));
}

/// When the id is absent, stores `fallback` under it first.
template <class T>
T GetOrAdd(ObjectDictionary& map, const std::string& id, T fallback) {
    if (!map.contains(id))
        map[id] = std::move(fallback);
    return Get<T>(map, id);
}

template <class T>
T GetByType(const ObjectDictionary& map) {
    return Get<T>(map, TypeKey<T>());
}
template <class T>
void SetByType(ObjectDictionary& map, T value) {
    map[TypeKey<T>()] = std::move(value);
}
inline void SetByType(ObjectDictionary& map, std::any value, const std::type_info& type) {
    map[ShortTypeName(type)] = std::move(value);
}

/// The value filed under T's short name, else the object's T component, which is then filed when
/// `addComponentToDict` is set (an absent one too).
template <class T>
Ref<T> GetByTypeOrComponent(ObjectDictionary& map, const SceneObject& object, bool addComponentToDict = true) {
    const std::string id = TypeKey<T>();
    if (map.contains(id))
        return Get<Ref<T>>(map, id);
    Ref<T> component = object.GetComponent<T>();
    if (addComponentToDict)
        map[id] = component;
    return component;
}

/// A position from a living scene object (its world position), a Vec3, or a Vec2 with z 0; anything else throws
/// InvalidOperationError.
Vec3 GetPos(const ObjectDictionary& map, const std::string& id);

} // namespace DictionaryExtensions

} // namespace Velmora::Common
