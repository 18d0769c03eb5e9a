#pragma once

#include "Engine/Content/Described.h"

#include <cstdint>

namespace Velmora::Common {

enum class StatModifierMode : std::int32_t { Add = 0, Multiply = 1, Override = 2 };
VELMORA_ENUM(StatModifierMode, Add, Multiply, Override);

/// One step of a stat's chain: lower priorities apply first. Stats keep the very modifier they are given, so an edit
/// to it shows at the stat's next refresh.
struct StatModifier {
    using Mode = StatModifierMode;

    Mode mode = Mode::Add;
    std::int32_t priority = 0;
    float value = 0;

    /// Throws OutOfRangeError for a mode outside the three.
    float ApplyTo(float running) const;
    StatModifier WithValue(float newValue) const { return {mode, priority, newValue}; }
    static StatModifier Additive(float value, std::int32_t priority = 0) { return {Mode::Add, priority, value}; }
    static StatModifier Multiplicative(float value, std::int32_t priority = 0) {
        return {Mode::Multiply, priority, value};
    }
};

} // namespace Velmora::Common
