#pragma once

#include "Engine/Content/Described.h"

#include <cstdint>

namespace Velmora::Game {

/// A test of an attack volume's action flags (hit = 1, take counter = 2).
struct HitboxPropertyCheck {
    enum class Comparison { AllMatch = 0, Contains = 1 };

    std::int32_t parameter = 0;
    Comparison comparison = Comparison::AllMatch;

    /// AllMatch: the flags are `parameter`; Contains: every flag of `parameter` is set. Throws OutOfRangeError for a
    /// comparison outside the two.
    bool Perform(std::int32_t flags) const;
};
VELMORA_ENUM(HitboxPropertyCheck::Comparison, AllMatch, Contains);

} // namespace Velmora::Game
