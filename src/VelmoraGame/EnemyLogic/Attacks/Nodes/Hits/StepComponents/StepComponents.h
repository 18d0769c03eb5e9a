#pragma once

#include <memory>
#include <vector>

namespace Velmora::Game {

class HitActionStepComponentBase;

/// The components of one step, in the order in which the step calls them.
using StepComponentList = std::vector<std::shared_ptr<HitActionStepComponentBase>>;

} // namespace Velmora::Game
