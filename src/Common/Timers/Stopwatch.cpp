/*
 * Keeps time as banked seconds plus the distance of the chosen clock from a start mark. Nothing
 * ticks: starting, pausing and resuming only move the mark, the bank or the state, and
 * ElapsedSeconds works out the result on demand.
 */
#include "Common/Timers/Stopwatch.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Time.h"

#include <limits>

namespace Velmora::Common {

Stopwatch Stopwatch::CreateAndStart() {
    Stopwatch stopwatch;
    stopwatch.Start();
    return stopwatch;
}

Stopwatch Stopwatch::CreateStopped(bool useRealTime) {
    return Stopwatch(useRealTime);
}

Stopwatch Stopwatch::CreateWithCountdown(float duration, bool useRealTime) {
    Stopwatch stopwatch(useRealTime);
    stopwatch.StartCountdown(duration);
    return stopwatch;
}

Stopwatch Stopwatch::CreateWithInfiniteElapsed() {
    Stopwatch stopwatch;
    stopwatch.state_ = State::Active;
    stopwatch.startTime_ = -std::numeric_limits<float>::infinity();
    return stopwatch;
}

float Stopwatch::ElapsedSeconds() const {
    switch (state_) {
    case State::Stopped:
        return 0;
    case State::Paused:
        return pauseElapsed_;
    case State::Active:
        return pauseElapsed_ + Now() - startTime_;
    }
    throw NotImplementedError("A stopwatch has no state {}", static_cast<int>(state_));
}

void Stopwatch::StartCountdown(float duration) {
    state_ = State::Active;
    pauseElapsed_ = 0;
    // With duration 3 at time 10 the mark is 13, so at time 11 the elapsed time is 0 + 11 - 13 =
    // -2.
    startTime_ = Now() + duration;
}

void Stopwatch::Pause() {
    // Read before the state changes, since a paused stopwatch would only return its old bank.
    pauseElapsed_ = ElapsedSeconds();
    state_ = State::Paused;
}

void Stopwatch::Resume() {
    state_ = State::Active;
    startTime_ = Now();
}

void Stopwatch::ClearAndStop() {
    state_ = State::Stopped;
    pauseElapsed_ = 0;
}

float Stopwatch::Now() const {
    return useRealTime_ ? Time::Real() : Time::Now();
}

} // namespace Velmora::Common
