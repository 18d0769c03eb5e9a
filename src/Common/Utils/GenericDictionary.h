#pragma once

#include "Engine/Content/Codecs.h"
#include "Engine/Core/Errors.h"

#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Velmora::Common {

/// The keyed table of authored content. Its stored form is the list of pairs as authored; lookups go through a
/// map rebuilt from that list after every load, where the first pair of a key wins and later or null keys are kept
/// in the list but never reached (`KeyCollision` tells). Keys, values and iteration share one order: the list's.
///
/// In content it is a list of pairs, `[["fast", 2.0], ["slow", 0.5]]` or `[{"Key": "fast", "Value": 2.0}]`, or for
/// a table without repeats simply an object, `{"fast": 2.0, "slow": 0.5}`.
template <class Key, class Value>
class GenericDictionary {
public:
    struct KeyValuePair {
        Key key{};
        Value value{};
    };
    using Entry = std::pair<Key, Value>;

    class Iterator {
    public:
        using value_type = KeyValuePair;
        using difference_type = std::ptrdiff_t;
        Iterator() = default;
        Iterator(const GenericDictionary* table, std::size_t position) : table_(table), position_(position) {
            SkipShadowed();
        }
        const KeyValuePair& operator*() const { return table_->list_[position_]; }
        const KeyValuePair* operator->() const { return &table_->list_[position_]; }
        Iterator& operator++() {
            ++position_;
            SkipShadowed();
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return position_ == other.position_; }

    private:
        void SkipShadowed() {
            while (position_ < table_->list_.size() && !table_->IsReached(position_))
                ++position_;
        }
        const GenericDictionary* table_ = nullptr;
        std::size_t position_ = 0;
    };

    GenericDictionary() = default;
    GenericDictionary(std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries)
            Add(entry.first, entry.second);
    }

    /// Throws MissingKeyError.
    const Value& operator[](const Key& key) const { return list_[Position(key)].value; }
    /// Replaces the key's pair where it stands, or appends a new one.
    void Set(const Key& key, Value value) {
        RefuseNull(key);
        if (const auto found = indexByKey_.find(key); found != indexByKey_.end()) {
            list_[found->second].value = std::move(value);
            return;
        }
        AppendPair(key, std::move(value));
    }
    /// Throws ArgumentError for a key that is present, before anything changes.
    void Add(const Key& key, Value value) {
        RefuseNull(key);
        if (indexByKey_.contains(key))
            throw ArgumentError("An item with the same key has already been added");
        AppendPair(key, std::move(value));
    }
    bool Remove(const Key& key) {
        RefuseNull(key);
        const auto found = indexByKey_.find(key);
        if (found == indexByKey_.end())
            return false;
        const int removed = found->second;
        indexByKey_.erase(found);
        list_.erase(list_.begin() + removed);
        UpdateIndexes(removed);
        return true;
    }
    /// Only when the value is equal too.
    bool Remove(const Entry& pair) { return Contains(pair) && Remove(pair.first); }
    bool Contains(const Entry& pair) const {
        const Value* value = Find(pair.first);
        return value && *value == pair.second;
    }
    bool ContainsKey(const Key& key) const {
        RefuseNull(key);
        return indexByKey_.contains(key);
    }
    /// Null when the key is missing.
    const Value* Find(const Key& key) const {
        RefuseNull(key);
        const auto found = indexByKey_.find(key);
        return found == indexByKey_.end() ? nullptr : &list_[found->second].value;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    /// On a miss `value` becomes the default value.
    bool TryGetValue(const Key& key, Value& value) const {
        const Value* found = Find(key);
        value = found ? *found : Value{};
        return found != nullptr;
    }
    /// The flag stays as the last rebuild left it.
    void Clear() {
        list_.clear();
        indexByKey_.clear();
    }

    int Count() const { return static_cast<int>(indexByKey_.size()); }
    bool KeyCollision() const { return keyCollision_; }
    bool IsReadOnly = false;
    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        for (const KeyValuePair& pair : *this)
            keys.push_back(pair.key);
        return keys;
    }
    std::vector<Value> Values() const {
        std::vector<Value> values;
        for (const KeyValuePair& pair : *this)
            values.push_back(pair.value);
        return values;
    }
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, list_.size()}; }

    /// Writes the pairs in order from `startIndex` on.
    void CopyTo(std::span<Entry> array, int startIndex) const {
        if (startIndex < 0)
            throw OutOfRangeError("The starting array index cannot be negative.");
        if (array.size() - std::min(array.size(), static_cast<std::size_t>(startIndex)) <
            static_cast<std::size_t>(Count()))
            throw ArgumentError("The destination array has fewer elements than the collection.");
        std::size_t next = static_cast<std::size_t>(startIndex);
        for (const KeyValuePair& pair : *this)
            array[next++] = {pair.key, pair.value};
    }

    /// Every pair as stored, repeated and null keys included.
    const std::vector<KeyValuePair>& StoredPairs() const { return list_; }
    /// Makes the lookup anew from the stored pairs; loading and copying call it.
    void Rebuild() {
        indexByKey_.clear();
        keyCollision_ = false;
        for (std::size_t i = 0; i < list_.size(); ++i) {
            const Key& key = list_[i].key;
            if (IsNull(key) || indexByKey_.contains(key))
                keyCollision_ = true;
            else
                indexByKey_.emplace(key, static_cast<int>(i));
        }
    }
    /// Replaces the stored pairs and rebuilds.
    void SetStoredPairs(std::vector<KeyValuePair> pairs) {
        list_ = std::move(pairs);
        Rebuild();
    }

private:
    static bool IsNull(const Key& key) {
        if constexpr (std::is_pointer_v<Key>)
            return key == nullptr;
        else if constexpr (requires { key.IsAbsent(); })
            return key.IsAbsent();
        else
            return false;
    }
    static void RefuseNull(const Key& key) {
        if (IsNull(key))
            throw ArgumentError("The key cannot be null.");
    }
    int Position(const Key& key) const {
        RefuseNull(key);
        const auto found = indexByKey_.find(key);
        if (found == indexByKey_.end()) {
            if constexpr (std::is_same_v<Key, std::string>)
                throw MissingKeyError("The key \"{}\" is missing", key);
            else
                throw MissingKeyError("The key is missing");
        }
        return found->second;
    }
    bool IsReached(std::size_t position) const {
        const Key& key = list_[position].key;
        if (IsNull(key))
            return false;
        const auto found = indexByKey_.find(key);
        return found != indexByKey_.end() && found->second == static_cast<int>(position);
    }
    void AppendPair(const Key& key, Value value) {
        list_.push_back({key, std::move(value)});
        indexByKey_.emplace(key, static_cast<int>(list_.size()) - 1);
    }
    // Moves the recorded positions behind a removed pair one place forward. A shadowed repeat of a key is not the
    // pair its position names, so it leaves that position alone.
    void UpdateIndexes(int removed) {
        for (std::size_t q = static_cast<std::size_t>(removed); q < list_.size(); ++q) {
            const Key& key = list_[q].key;
            if (IsNull(key))
                continue;
            const auto found = indexByKey_.find(key);
            if (found != indexByKey_.end() && found->second == static_cast<int>(q) + 1)
                found->second = static_cast<int>(q);
        }
    }

    std::vector<KeyValuePair> list_;
    std::unordered_map<Key, int> indexByKey_;
    bool keyCollision_ = false;
};

} // namespace Velmora::Common

namespace Velmora {

template <class Key, class Value>
struct Codec<Common::GenericDictionary<Key, Value>> {
    using Table = Common::GenericDictionary<Key, Value>;
    using Pair = typename Table::KeyValuePair;

    static void Read(const Json& json, Table& table, LoadContext& context) {
        std::vector<Pair> pairs;
        if (json.IsObject()) {
            for (const auto& [name, member] : json.AsObject()) {
                LoadContext entry = context.At(name);
                Pair& pair = pairs.emplace_back();
                ReadValue(std::is_same_v<Key, std::string> ? Json(name) : Detail::KeyAsValue(name), pair.key, entry);
                ReadValue(member, pair.value, entry);
            }
        } else if (!json.IsNull() || !context.IsRecord()) {
            const Json::Array& items = json.AsArray();
            for (std::size_t i = 0; i < items.size(); ++i) {
                LoadContext entry = context.At(std::to_string(i));
                Pair& pair = pairs.emplace_back();
                ReadValue(items[i].IsObject() ? items[i].At("Key") : Detail::ReadTuple(items[i], 2)[0], pair.key,
                          entry);
                ReadValue(items[i].IsObject() ? items[i].At("Value") : Detail::ReadTuple(items[i], 2)[1], pair.value,
                          entry);
            }
        }
        table.SetStoredPairs(std::move(pairs));
    }
    static void Copy(const Table& from, Table& to, CopyContext* context) {
        std::vector<Pair> pairs(from.StoredPairs().size());
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            CopyValue(from.StoredPairs()[i].key, pairs[i].key, context);
            CopyValue(from.StoredPairs()[i].value, pairs[i].value, context);
        }
        to.SetStoredPairs(std::move(pairs));
    }
    static Json Write(const Table& table) {
        Json::Array items;
        for (const Pair& pair : table.StoredPairs()) {
            Json item;
            item.Set("Key", WriteValue(pair.key));
            item.Set("Value", WriteValue(pair.value));
            items.push_back(std::move(item));
        }
        return items;
    }
};

} // namespace Velmora
