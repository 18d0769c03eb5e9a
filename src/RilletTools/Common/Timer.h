#pragma once

namespace Velmora::RilletTools {

/// A start time on the frame clock, game time or unscaled. A countdown is a start in the future, so its elapsed
/// time is negative until it is over. It cannot pause; see the framework's Stopwatch for that.
class Timer {
public:
    explicit Timer(bool useUnscaledTime = false) : useUnscaledTime_(useUnscaledTime) {}

    static Timer CreateAndStart(bool unscaledTime = false);
    static Timer CreateStopped(bool unscaledTime = false);
    static Timer CreateWithCountdown(float duration, bool unscaledTime = false);
    /// Every countdown test passes.
    static Timer CreateWithInfiniteElapsed(bool unscaledTime = false);

    float TimeNow() const;
    /// 0 when stopped.
    float ElapsedSeconds() const { return started_ ? TimeNow() - startTime_ : 0; }
    float CountdownRemaining() const { return -ElapsedSeconds(); }
    /// Strictly past the end; a stopped timer is not over.
    bool CoutdownOver() const { return ElapsedSeconds() > 0; }
    bool Stopped() const { return !started_; }
    bool Active() const { return started_; }

    void Restart();
    void StartCountdown(float duration);
    void ClearAndStop() { started_ = false; }

private:
    float startTime_ = 0;
    bool started_ = false;
    bool useUnscaledTime_ = false;
};

} // namespace Velmora::RilletTools
