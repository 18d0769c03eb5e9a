#pragma once

#include "Engine/Core/Object.h"

#include <concepts>

namespace Velmora {

namespace Detail {
[[noreturn]] void ThrowMissingObject(Handle handle);
}

/// A checked reference to an Object, or to an interface that an Object implements.
/// It is absent, alive or destroyed. Only a living one tests true; using one whose object is gone throws
/// MissingObjectError. T may be incomplete where the Ref is only stored.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object), handle_(object ? IdentityOf(*object) : Handle{}) {}
    Ref(T& object) : Ref(&object) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : object_(other.handle_.IsInMemory() ? other.object_ : nullptr), handle_(other.handle_) {}

    explicit operator bool() const { return handle_.IsAlive(); }
    /// Never set, as opposed to destroyed.
    bool IsAbsent() const { return handle_.IsAbsent(); }
    Handle Identity() const { return handle_; }
    /// The object while it is alive, else null. Not for keeping.
    T* Get() const { return handle_.IsAlive() ? object_ : nullptr; }

    T* operator->() const {
        if (!handle_.IsInMemory())
            Detail::ThrowMissingObject(handle_);
        return object_;
    }
    T& operator*() const { return *operator->(); }

    /// The same object as a U; absent when it is not one or not alive.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return handle_ == other.handle_;
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class>
    friend class Ref;

    static Handle IdentityOf(T& object) {
        if constexpr (std::is_base_of_v<Object, T>)
            return object.Identity();
        else
            return dynamic_cast<const Object&>(object).Identity();
    }

    T* object_ = nullptr;
    Handle handle_;
};

} // namespace Velmora

template <class T>
struct std::hash<Velmora::Ref<T>> {
    std::size_t operator()(const Velmora::Ref<T>& ref) const noexcept {
        return hash<Velmora::Handle>()(ref.Identity());
    }
};
