/*
 * Sets the start time from which the inline queries in the header work out elapsed and remaining
 * time.
 */
#include "RilletTools/Common/Timer.h"

#include "Engine/Core/Time.h"

#include <limits>

namespace Velmora::RilletTools {

Timer Timer::CreateAndStart(bool unscaledTime) {
    Timer timer(unscaledTime);
    timer.Restart();
    return timer;
}

Timer Timer::CreateStopped(bool unscaledTime) {
    return Timer(unscaledTime);
}

Timer Timer::CreateWithCountdown(float duration, bool unscaledTime) {
    Timer timer(unscaledTime);
    timer.StartCountdown(duration);
    return timer;
}

Timer Timer::CreateWithInfiniteElapsed(bool unscaledTime) {
    Timer timer(unscaledTime);
    timer.started_ = true;
    // Now minus negative infinity is positive infinity, so the timer reads as over at once on
    // either clock.
    timer.startTime_ = -std::numeric_limits<float>::infinity();
    return timer;
}

float Timer::TimeNow() const {
    return useUnscaledTime_ ? Time::Unscaled() : Time::Now();
}

void Timer::Restart() {
    started_ = true;
    startTime_ = TimeNow();
}

void Timer::StartCountdown(float duration) {
    started_ = true;
    // Started at 10 for 3 seconds, this stores 13; at 11 the elapsed time is -2, so 2 seconds
    // remain.
    startTime_ = TimeNow() + duration;
}

} // namespace Velmora::RilletTools
