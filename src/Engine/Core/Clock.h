#pragma once

#include <chrono>
#include <cstdint>

namespace Velmora::Detail {

/// The running engine's clocks, which Time reads. Game and unscaled times are held in doubles so that long runs keep
/// their precision; Time hands out floats.
struct Clock {
    /// A longer frame is cut short, so that a stall does not run a burst of physics steps.
    static constexpr double MaxFrameSeconds = 1.0 / 3;

    double now = 0;
    double delta = 0;
    double unscaled = 0;
    double unscaledDelta = 0;
    /// Real time as the host reported it through Tick; live engines read the system clock instead.
    double stepped = 0;
    int frame = 1;
    bool ticked = false;
    float scale = 1;
    float nextScale = 1;

    /// Game time at the last physics step, and what has built up since.
    double stepTime = 0;
    double accumulated = 0;
    bool inStep = false;

    bool live = false;
    std::chrono::steady_clock::time_point startedAt = std::chrono::steady_clock::now();
    std::chrono::system_clock::time_point startDate;

    double Real() const;
    /// The frame that a wait begun now counts from. Set-up before the first tick counts as the frame before it, so
    /// that a one-frame wait begun there, like one begun between any two ticks, ends in the next tick.
    int WaitFrame() const { return ticked ? frame : frame - 1; }
    /// Game time as a routine or a wait sees it: a physics step's own inside the step.
    double GameNow() const { return inStep ? stepTime : now; }
};

/// Null when no engine runs.
extern Clock* clock;

} // namespace Velmora::Detail
