/*
 * Pins down where three similar timer types agree and where they differ. The tests create a timer,
 * step whole frames where time has to pass, and read it back; the timers are plain values that
 * follow the engine's clock without being updated by the test.
 */
#include "Support/GameTest.h"

#include "Common/Timers/CooldownTimer.h"
#include "Common/Timers/Stopwatch.h"
#include "Engine/Core/Time.h"
#include "RilletTools/Common/Timer.h"

#include <cmath>

namespace Velmora {

using Common::CooldownTimer;
using Common::Stopwatch;
using RilletTools::Timer;

class TimersTest : public GameTest {
protected:
    TimersTest() { Step(); }
    // Whole frames of 1/60 s; a second is 60 of them.
    void Frames(int count) { Step(count); }
};

TEST_F(TimersTest, ACountdownTimerIsOverOnlyStrictlyAfterItsEnd) {
    Timer timer = Timer::CreateWithCountdown(1);
    EXPECT_FALSE(timer.CoutdownOver());
    EXPECT_FLOAT_EQ(timer.CountdownRemaining(), 1);
    Frames(30);
    EXPECT_NEAR(timer.CountdownRemaining(), 0.5f, 1e-4f);
    // 70 frames in all, about 1.17 s: the remaining time runs on below zero instead of stopping
    // there.
    Frames(40);
    EXPECT_TRUE(timer.CoutdownOver());
    EXPECT_LT(timer.CountdownRemaining(), 0);
}

TEST_F(TimersTest, StoppedTimersAndStopwatchesDisagreeAboutBeingOver) {
    EXPECT_EQ(Timer::CreateStopped().ElapsedSeconds(), 0);
    EXPECT_FALSE(Timer::CreateStopped().CoutdownOver());
    EXPECT_EQ(Stopwatch::CreateStopped().ElapsedSeconds(), 0);
    // A stopped stopwatch counts as over, a stopped Timer does not, so swapping one type for the
    // other changes behaviour here.
    EXPECT_TRUE(Stopwatch::CreateStopped().CountdownOver());

    // At exactly the end, elapsed is 0.
    const Timer timer = Timer::CreateWithCountdown(0);
    const Stopwatch stopwatch = Stopwatch::CreateWithCountdown(0);
    // The limit itself differs too: Timer needs more than its countdown, Stopwatch is content with
    // reaching it.
    EXPECT_FALSE(timer.CoutdownOver());
    EXPECT_TRUE(stopwatch.CountdownOver());
}

TEST_F(TimersTest, InfiniteElapsedPassesEveryCountdown) {
    EXPECT_TRUE(std::isinf(Timer::CreateWithInfiniteElapsed().ElapsedSeconds()));
    EXPECT_TRUE(Timer::CreateWithInfiniteElapsed(true).CoutdownOver());
    EXPECT_TRUE(std::isinf(Stopwatch::CreateWithInfiniteElapsed().ElapsedSeconds()));
}

TEST_F(TimersTest, APausedStopwatchBanksItsTime) {
    Stopwatch stopwatch = Stopwatch::CreateAndStart();
    Frames(120);
    stopwatch.Pause();
    // These 300 frames fall in the pause and add nothing: 2 s were banked, and the 60 frames after
    // resuming make it 3 s.
    Frames(300);
    EXPECT_NEAR(stopwatch.ElapsedSeconds(), 2, 1e-4f);
    stopwatch.Resume();
    Frames(60);
    EXPECT_NEAR(stopwatch.ElapsedSeconds(), 3, 1e-4f);
    stopwatch.ClearAndStop();
    EXPECT_EQ(stopwatch.ElapsedSeconds(), 0);
    stopwatch.Pause();
    EXPECT_EQ(stopwatch.ElapsedSeconds(), 0) << "pausing a stopped one banks nothing";
}

TEST_F(TimersTest, AtTimeScaleZeroOnlyRealAndUnscaledClocksMove) {
    Time::SetScale(0);
    Step();
    const Stopwatch game = Stopwatch::CreateAndStart();
    // The flag true picks a clock that ignores the time scale.
    const Stopwatch real = Stopwatch::CreateWithCountdown(0, true);
    const Timer scaled = Timer::CreateAndStart();
    const Timer unscaled = Timer::CreateAndStart(true);
    Frames(60);
    EXPECT_EQ(game.ElapsedSeconds(), 0);
    EXPECT_EQ(scaled.ElapsedSeconds(), 0);
    EXPECT_NEAR(real.ElapsedSeconds(), 1, 1e-3f);
    EXPECT_NEAR(unscaled.ElapsedSeconds(), 1, 1e-3f);
}

TEST_F(TimersTest, ACooldownDrawsItsDurationAtEveryBegin) {
    CooldownTimer cooldown(2, 0.5f, false);
    EXPECT_FALSE(cooldown.IsRunning());
    EXPECT_TRUE(std::isinf(cooldown.Alpha()));
    // The duration is drawn anew from 1.5 to 2.5 s at each Begin, so the range is checked over
    // several rounds.
    for (int round = 0; round < 10; ++round) {
        cooldown.Begin();
        EXPECT_GE(cooldown.Duration(), 1.5f);
        EXPECT_LE(cooldown.Duration(), 2.5f);
        EXPECT_TRUE(cooldown.IsRunning());
        EXPECT_EQ(cooldown.Alpha(), 0);
    }
    // 151 frames are about 2.517 s, past even the longest possible draw of 2.5 s, so the outcome
    // does not depend on chance.
    Frames(151);
    EXPECT_FALSE(cooldown.IsRunning());
    EXPECT_GT(cooldown.Alpha(), 1);
    EXPECT_TRUE(CooldownTimer(1, 0, true).IsRunning());
}

} // namespace Velmora
