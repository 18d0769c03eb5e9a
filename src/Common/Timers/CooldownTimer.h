#pragma once

#include "Common/Timers/Stopwatch.h"

namespace Velmora::Common {

/// A cooldown of a base duration give or take a random variation, drawn afresh at every Begin. Before the first
/// Begin it is over, and its Alpha is infinite.
class CooldownTimer {
public:
    CooldownTimer(float duration, float randomVariation, bool startOnCooldown = false);

    void Begin();
    /// `baseDuration` plus `randomVariation` times a uniform draw from -1 to 1.
    float GenerateDuration() const;
    bool IsRunning() const { return timer_.ElapsedSeconds() < duration_; }
    /// The share of the cooldown gone by, not clamped.
    float Alpha() const { return timer_.ElapsedSeconds() / duration_; }
    float Duration() const { return duration_; }

private:
    Stopwatch timer_ = Stopwatch::CreateWithInfiniteElapsed();
    float baseDuration_;
    float randomVariation_;
    float duration_ = 0;
};

} // namespace Velmora::Common
