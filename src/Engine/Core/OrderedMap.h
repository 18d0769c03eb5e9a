#pragma once

#include "Engine/Core/Errors.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace Velmora {

/// A map that iterates in insertion order, for the small tables that are walked or saved.
/// Adding or removing a key invalidates references to its values.
template <class Key, class Value>
class OrderedMap {
    using Lookup = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, const Key&>;

public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries)
            (*this)[entry.first] = entry.second;
    }

    /// Null when the key is missing.
    Value* Find(Lookup key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    const Value* Find(Lookup key) const {
        for (const Entry& entry : entries_)
            if (entry.first == key)
                return &entry.second;
        return nullptr;
    }
    bool Contains(Lookup key) const { return Find(key) != nullptr; }

    /// Throws MissingKeyError.
    Value& At(Lookup key) { return const_cast<Value&>(std::as_const(*this).At(key)); }
    const Value& At(Lookup key) const {
        if (const Value* value = Find(key))
            return *value;
        if constexpr (std::is_same_v<Key, std::string> || std::is_arithmetic_v<Key>)
            throw MissingKeyError("The key \"{}\" is missing", key);
        else
            throw MissingKeyError("The key is missing");
    }

    /// Adds a default value at the end when the key is missing.
    Value& operator[](Lookup key) {
        Value* value = Find(key);
        // Built in place: GCC 12 mistakes the move of a temporary long string for an overflow of its short buffer.
        return value
                   ? *value
                   : entries_.emplace_back(std::piecewise_construct, std::forward_as_tuple(key), std::tuple<>()).second;
    }

    bool Remove(Lookup key) {
        const auto found = std::find_if(begin(), end(), [&](const Entry& entry) { return entry.first == key; });
        if (found == end())
            return false;
        entries_.erase(found);
        return true;
    }

    void clear() { entries_.clear(); }
    void reserve(std::size_t count) { entries_.reserve(count); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

private:
    std::vector<Entry> entries_;
};

} // namespace Velmora
