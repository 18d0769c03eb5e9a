#pragma once

#include "Engine/Core/Ref.h"

#include <array>
#include <cstring>
#include <functional>

namespace Velmora {

/// Names the object whose end also ends a callback, routine or tween. Made from a pointer, a reference or a Ref.
class Owner {
public:
    Owner(const Object* object) : handle_(object ? object->Identity() : Handle{}) {}
    Owner(const Object& object) : handle_(object.Identity()) {}
    template <class T>
    Owner(const Ref<T>& ref) : handle_(ref.Identity()) {}

    Handle Identity() const { return handle_; }
    bool IsAlive() const { return handle_.IsAlive(); }

private:
    Handle handle_;
};

/// Tells one method from another, so that a callback can be found again by owner and method.
struct MethodId {
    std::array<std::uintptr_t, 2> bits{};

    template <class Method>
    static MethodId Of(Method method) {
        static_assert(sizeof method <= sizeof bits);
        MethodId id;
        std::memcpy(id.bits.data(), &method, sizeof method);
        return id;
    }
    bool operator==(const MethodId&) const = default;
};

/// A function to call later, together with its owner. Calling an empty one, or one whose owner is gone, does nothing.
///
///     popup.Ask({this, &Shop::OnAnswer});
///     gate.Open({this, [this] { Finish(); }});
///
/// The method or lambda may take all of the arguments or none.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
    requires(std::invocable<Function&, Args...> || std::invocable<Function&>) Callback(Owner owner, Function function)
        : owner_(owner.Identity()) {
        if constexpr (std::invocable<Function&, Args...>)
            function_ = std::move(function);
        else
            function_ = [function = std::move(function)](Args...) mutable { function(); };
    }

    /// A method is kept as its owner and the method's bits, so that making or copying such a callback allocates
    /// nothing.
    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> Callback(T* owner, Method method)
        : owner_(Ref<T>(owner).Identity()), method_(MethodId::Of(method)),
          target_(const_cast<void*>(static_cast<const void*>(owner))), callMethod_(&CallMethod<T, Method>) {}

    explicit operator bool() const { return (callMethod_ || function_) && owner_.IsAlive(); }

    /// A callback that may overwrite or destroy its holder is moved out first: `std::exchange(done_, {})()`.
    void operator()(Args... args) const {
        const Object* owner = owner_.Get();
        if (!owner || (!callMethod_ && !function_))
            return;
        const auto pin = owner->Pin();
        if (callMethod_)
            callMethod_(target_, method_, std::forward<Args>(args)...);
        else
            function_(std::forward<Args>(args)...);
    }

    Handle OwnerIdentity() const { return owner_; }
    /// The function object, if it is an F.
    template <class F>
    const F* Target() const {
        return function_.template target<F>();
    }
    /// Whether both call the same method of the same owner. Lambdas are never the same.
    bool SameAs(const Callback& other) const {
        return owner_ == other.owner_ && method_ == other.method_ && method_ != MethodId{};
    }

private:
    using MethodCall = void (*)(void* target, const MethodId& method, Args... args);

    template <class T, class Method>
    static void CallMethod(void* target, const MethodId& bits, [[maybe_unused]] Args... args) {
        Method method;
        std::memcpy(&method, bits.bits.data(), sizeof method);
        T* owner = static_cast<T*>(target);
        if constexpr (std::invocable<Method, T*, Args...>)
            (owner->*method)(std::forward<Args>(args)...);
        else
            (owner->*method)();
    }

    Handle owner_;
    MethodId method_;
    void* target_ = nullptr;
    MethodCall callMethod_ = nullptr;
    std::function<void(Args...)> function_;
};

} // namespace Velmora
