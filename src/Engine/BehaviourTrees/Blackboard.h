#pragma once

#include "Engine/Core/OrderedMap.h"

#include <any>

namespace Velmora {

/// The values that the nodes of a tree share, by key: flags, numbers, vectors, `Ref`s to objects. A key that holds
/// nothing, or a value of another type, reads as the type's zero: false, 0, an empty vector, an absent Ref.
/// Read a value with the type it was set with: a `Ref<Ball>` is no `Ref<Object>`, and 3 is no 3.0f.
/// A Ref to an object that is gone reads as such, so a blackboard never keeps an object alive.
/// One blackboard may outlive many trees; hold it by shared_ptr.
class Blackboard {
public:
    template <class T>
    void Set(std::string_view key, T value) {
        Slot(key) = std::move(value);
    }
    void Set(std::string_view key, const char* value) { Set(key, std::string(value)); }
    /// Makes the key hold nothing.
    void Unset(std::string_view key) { values_.Remove(key); }

    template <class T>
    T Get(std::string_view key) const {
        const std::any* value = values_.Find(key);
        const T* typed = value ? std::any_cast<T>(value) : nullptr;
        return typed ? *typed : T{};
    }
    /// Whether the key holds a value, of any type. A zero that was set counts.
    bool IsSet(std::string_view key) const { return values_.Contains(key); }
    template <class T>
    bool Holds(std::string_view key) const {
        const std::any* value = values_.Find(key);
        return value && value->type() == typeid(T);
    }
    void Clear() { values_.clear(); }

private:
    /// The key's value, made empty when it has none. Out of line, so that the key's string is not built inside every
    /// caller (GCC 12 then warns of copies beyond a view that never happen).
    std::any& Slot(std::string_view key);

    OrderedMap<std::string, std::any> values_;
};

} // namespace Velmora
