#pragma once

namespace Velmora::Game {

/// What every concrete step is authored with.
struct AttackHitStepParameters {
    /// Seconds; the step never ends on its own before this unless a component bounds it.
    float minDuration = 1;
};

} // namespace Velmora::Game
