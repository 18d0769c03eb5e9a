#pragma once

#include "Common/Blackboards/ManualConditionCheck.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Velmora::Game {

/// The gates that content lists on floors, enemy sets and reward choices.
using ConditionChecks = std::vector<std::shared_ptr<Common::IConditionCheck>>;

/// All hold; an empty slot fails.
inline bool AllHold(const ConditionChecks& checks) {
    return std::ranges::all_of(checks, [](const auto& check) { return check && check->Perform(); });
}

} // namespace Velmora::Game
