#pragma once

#include <algorithm>
#include <vector>

namespace Velmora::Basics {

/// Counts requests and tells the caller when it rises from 0 and when it falls back to 0:
///
///     if (pauses.CountUp()) StopTime();
///     if (pauses.CountDown()) ResumeTime();
///
/// It is never clamped, so every CountUp needs its CountDown.
class Count {
public:
    int Value() const { return value_; }
    void SetValue(int value) { value_ = value; }
    bool IsUp() const { return value_ > 0; }

    /// True on the step from 0 to 1.
    bool CountUp() { return value_++ == 0; }
    /// True on the step from 1 to 0.
    bool CountDown() { return value_-- == 1; }

private:
    int value_ = 0;
};

/// A Count over keys: each requester counts once, however often it adds itself.
template <class Key>
class KeyedCount {
public:
    bool IsUp() const { return !keys_.empty(); }
    int Size() const { return static_cast<int>(keys_.size()); }

    /// True when this is the first key.
    bool Add(const Key& key) {
        const bool wasEmpty = keys_.empty();
        if (std::find(keys_.begin(), keys_.end(), key) == keys_.end())
            keys_.push_back(key);
        return wasEmpty && !keys_.empty();
    }
    /// True when this was the last key.
    bool Remove(const Key& key) {
        const bool hadKeys = !keys_.empty();
        std::erase(keys_, key);
        return hadKeys && keys_.empty();
    }

private:
    std::vector<Key> keys_;
};

} // namespace Velmora::Basics
