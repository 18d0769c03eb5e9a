#pragma once

#include "Engine/Core/Errors.h"

#include <optional>
#include <utility>
#include <vector>

namespace Velmora::Common {

/// A small map whose order is its slots: a new key goes into the most recently freed slot while there is one, else
/// at the end; replacing a key's value keeps its slot. Stat ties and buff order follow this order, so it is behaviour.
template <class Key, class Value>
class SlotMap {
public:
    using Entry = std::pair<Key, Value>;

    Value* Find(const Key& key) {
        for (auto& slot : slots_)
            if (slot && slot->first == key)
                return &slot->second;
        return nullptr;
    }
    const Value* Find(const Key& key) const { return const_cast<SlotMap*>(this)->Find(key); }
    bool Contains(const Key& key) const { return Find(key) != nullptr; }

    /// Stores or replaces the key's value.
    void Set(const Key& key, Value value) {
        if (Value* present = Find(key)) {
            *present = std::move(value);
            return;
        }
        ++count_;
        if (freed_.empty()) {
            slots_.emplace_back(std::in_place, key, std::move(value));
            return;
        }
        const std::size_t slot = freed_.back();
        freed_.pop_back();
        slots_[slot].emplace(key, std::move(value));
    }

    bool Remove(const Key& key) {
        for (std::size_t i = 0; i < slots_.size(); ++i)
            if (slots_[i] && slots_[i]->first == key) {
                slots_[i].reset();
                freed_.push_back(i);
                --count_;
                return true;
            }
        return false;
    }

    /// Forgets every slot as well.
    void Clear() {
        slots_.clear();
        freed_.clear();
        count_ = 0;
    }

    std::size_t Size() const { return count_; }
    bool Empty() const { return count_ == 0; }

    /// Calls `visit(key, value)` in slot order. The map must not change meanwhile.
    template <class Visit>
    void ForEach(Visit visit) const {
        for (const auto& slot : slots_)
            if (slot)
                visit(slot->first, slot->second);
    }
    std::vector<Entry> Entries() const {
        std::vector<Entry> entries;
        entries.reserve(count_);
        ForEach([&](const Key& key, const Value& value) { entries.emplace_back(key, value); });
        return entries;
    }

private:
    std::vector<std::optional<Entry>> slots_;
    std::vector<std::size_t> freed_;
    std::size_t count_ = 0;
};

} // namespace Velmora::Common
