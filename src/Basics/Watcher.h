#pragma once

#include "Engine/Core/Callback.h"

#include <utility>

namespace Velmora::Basics {

/// A value that calls back with the new value on its first assignment and on every change after it.
template <class T>
class Watcher {
public:
    /// Holds nothing yet: the first assignment always calls back, even with T's default.
    static Watcher Uninitialized(Callback<T> callback) { return Watcher(std::move(callback)); }
    /// Already holds `value`; no call for it.
    static Watcher WithStartingValue(T value, Callback<T> callback) {
        return Watcher(std::move(value), std::move(callback));
    }

    explicit Watcher(Callback<T> callback) : callback_(std::move(callback)) {}
    Watcher(T value, Callback<T> callback)
        : initialized_(true), value_(std::move(value)), callback_(std::move(callback)) {}

    const T& Value() const { return value_; }
    bool IsInitialized() const { return initialized_; }

    void SetValue(T value) {
        if (initialized_ && value_ == value)
            return;
        initialized_ = true;
        value_ = std::move(value);
        callback_(value_);
    }
    Watcher& operator=(T value) {
        SetValue(std::move(value));
        return *this;
    }

private:
    bool initialized_ = false;
    T value_{};
    Callback<T> callback_;
};

} // namespace Velmora::Basics
