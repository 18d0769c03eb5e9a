#pragma once

#include "Engine/Core/Callback.h"

#include <cmath>
#include <type_traits>
#include <utility>

namespace Velmora::Basics {

/// The equality by which a held value counts as changed: by value, with two not-a-numbers equal, and exactly
/// (vectors component by component, with no tolerance); objects by their own operator==.
template <class T>
bool SameValue(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>)
        return a == b || (std::isnan(a) && std::isnan(b));
    else
        return a == b;
}

/// A value that calls back with (previous, current) only when it really changes:
///
///     TrackedVariable<bool> focused{false, {this, &Panel::OnFocusChanged}};
///     focused = true;        // OnFocusChanged(false, true)
///     focused = true;        // nothing
///
/// A copy holds the same value and the same callback.
template <class T>
class TrackedVariable {
public:
    using ChangeCallback = Callback<T, T>;

    TrackedVariable() = default;
    /// No call for the starting value.
    TrackedVariable(T startingValue, ChangeCallback changeCallback = {})
        : value_(std::move(startingValue)), changeCallback_(std::move(changeCallback)) {}

    const T& Value() const { return value_; }
    operator const T&() const { return value_; }

    void SetValue(T value) {
        if (!SameValue(value_, value))
            Store(std::move(value));
    }
    TrackedVariable& operator=(T value) {
        SetValue(std::move(value));
        return *this;
    }
    /// True when the value differed and was written.
    bool TrySetValue(T value) {
        if (SameValue(value_, value))
            return false;
        Store(std::move(value));
        return true;
    }
    bool CheckEquals(const T& value) const { return SameValue(value_, value); }
    void SetValueWithoutCallback(T value) { value_ = std::move(value); }
    /// Calls back even when the value is the same.
    void SetValueForcingCallback(T value) { Store(std::move(value)); }

private:
    void Store(T value) {
        T previous = std::exchange(value_, std::move(value));
        changeCallback_(std::move(previous), value_);
    }

    T value_{};
    ChangeCallback changeCallback_;
};

} // namespace Velmora::Basics
