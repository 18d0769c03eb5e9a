#pragma once

#include "Common/StatVariables/StatModifier.h"
#include "Common/Utils/SlotMap.h"
#include "Engine/Core/Event.h"

#include <memory>
#include <string>
#include <variant>

namespace Velmora::Common {

/// Whoever adds a modifier names it by a key: a text compares by content, anything else by its address, so a buff
/// instance or a component is its own key and two of them never collide.
class ModifierKey {
public:
    ModifierKey(std::string text) : key_(std::move(text)) {}
    ModifierKey(const char* text) : key_(std::string(text)) {}
    template <class T>
    requires(!std::is_convertible_v<T*, const char*>) ModifierKey(const T* object)
        : key_(static_cast<const void*>(object)) {}
    bool operator==(const ModifierKey&) const = default;

private:
    std::variant<std::string, const void*> key_;
};

/// The read-only face of a stat.
class IStat {
public:
    virtual ~IStat() = default;
    /// Raised after every refresh, with `Value` already new.
    virtual Event<>& Refreshed() = 0;
    virtual float Value() const = 0;
    /// `value` passed through the modifiers in the order of the last refresh; nothing is stored.
    virtual float ApplyAsModifiers(float value) const = 0;
};

/// A base value passed through modifiers by key. The value is computed when the modifiers change, never on read.
class StatVariable final : public IStat {
public:
    explicit StatVariable(float baseValue);

    Event<>& Refreshed() override { return refreshed_; }
    float Value() const override { return value_; }
    float ApplyAsModifiers(float value) const override;
    float BaseValue() const { return baseValue_; }

    /// Replaces what the key held, keeping its place among equal priorities.
    void AddModifier(const ModifierKey& key, std::shared_ptr<const StatModifier> modifier);
    void AddModifier(const ModifierKey& key, const StatModifier& modifier) {
        AddModifier(key, std::make_shared<const StatModifier>(modifier));
    }
    /// An absent key is no error: the stat refreshes all the same.
    void RemoveModifier(const ModifierKey& key);
    void Reset();
    void Refresh();

private:
    float baseValue_;
    std::vector<std::shared_ptr<const StatModifier>> modifiersCache_;
    SlotMap<ModifierKey, std::shared_ptr<const StatModifier>> modifierTable_;
    float value_ = 0;
    Event<> refreshed_;
};

} // namespace Velmora::Common
