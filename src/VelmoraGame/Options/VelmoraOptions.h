#pragma once

#include "Engine/Core/OrderedMap.h"

#include <optional>
#include <string>

namespace Velmora::Game {

/// The stored options, by key. A dictionary may be absent (null in the file) until the options manager takes the
/// record over; a key absent from its dictionary was never stored.
struct VelmoraOptions {
    std::optional<OrderedMap<std::string, float>> floats;
    std::optional<OrderedMap<std::string, std::string>> strings;
    std::optional<OrderedMap<std::string, bool>> bools;

    /// Creates the dictionaries that are absent.
    void EnsureDictionaries();
};

} // namespace Velmora::Game
