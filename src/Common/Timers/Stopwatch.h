#pragma once

namespace Velmora::Common {

/// A stopwatch on game time (which stands still at time scale 0) or on real time (which moves within a frame):
///
///     Stopped --Start/Restart/StartCountdown--> Active --Pause--> Paused --Resume--> Active
///
/// ClearAndStop goes back to Stopped from anywhere. A countdown is a start in the future: its elapsed time is negative
/// until it is over, and a stopped stopwatch, at 0, counts as over.
class Stopwatch {
public:
    enum class State { Stopped = 0, Active = 1, Paused = 2 };

    explicit Stopwatch(bool useRealTime = false) : useRealTime_(useRealTime) {}

    static Stopwatch CreateAndStart();
    static Stopwatch CreateStopped(bool useRealTime = false);
    static Stopwatch CreateWithCountdown(float duration, bool useRealTime = false);
    /// Active with an infinite elapsed time: every countdown is over.
    static Stopwatch CreateWithInfiniteElapsed();

    float ElapsedSeconds() const;
    State CurrentState() const { return state_; }
    bool IsRunning() const { return state_ == State::Active; }
    /// At least 0 elapsed; true for a stopped one.
    bool CountdownOver() const { return ElapsedSeconds() >= 0; }
    bool UsesRealTime() const { return useRealTime_; }

    void Start() { Restart(); }
    void Restart() { StartCountdown(0); }
    void StartCountdown(float duration);
    /// Banks the elapsed time.
    void Pause();
    /// Goes on from the banked time; on an active stopwatch this drops the time since the last start or resume.
    void Resume();
    void ClearAndStop();

private:
    float Now() const;

    float startTime_ = 0;
    State state_ = State::Stopped;
    bool useRealTime_ = false;
    float pauseElapsed_ = 0;
};

} // namespace Velmora::Common
