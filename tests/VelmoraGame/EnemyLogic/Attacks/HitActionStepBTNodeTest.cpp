/*
 * Runs a single attack step task on the test enemy, frame by frame, with components that record
 * what the step does to them. Run starts the step with a list of components and a minimum
 * duration; Step, StepSeconds and FramesUntilEnd move time on. The outcome is then read from the
 * step, from the call log or firing times, and from `results`, which adds up over the runs of one
 * test.
 */
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/MultiTimedStepComponent.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/TimedStepComponent.h"

#include "AttackStepTest.h"

#include <limits>

namespace Velmora::Game {
namespace {

using Calls = std::vector<std::string>;

/// Records its calls, and answers the step as the test tells it.
class Probe : public HitActionStepComponentBase {
public:
    // Several probes write to one log, which is how a test sees their relative order. The log is
    // held by reference and has to outlive the probes.
    Probe(Calls& log, std::string name = "probe") : log_(log), name_(std::move(name)) {}

    bool LockingStep() override { return locking; }
    bool RequireStop() override { return requireStop; }
    std::optional<float> CalculateDuration() override { return duration; }
    std::optional<float> CalculateDurationOverride() override { return durationOverride; }
    void Init() override { Note("init"); }
    void Begin() override { Note("begin"); }
    void Update() override { Note("update"); }
    void Freeze() override { Note("freeze"); }
    void Cancel() override { Note("cancel"); }
    void Finish() override {
        Note("finish");
        if (throwOnFinish)
            throw InvalidOperationError("{} failed", name_);
    }

    bool locking = false;
    bool requireStop = false;
    bool throwOnFinish = false;
    std::optional<float> duration;
    std::optional<float> durationOverride;

private:
    /// Updates count once: how many there are depends on the frame rate.
    void Note(const std::string& call) {
        // std::exchange returns the old flag: false on the first update, which is logged, and true
        // from then on. The flag is never reset, so a new run needs a new probe to log an update
        // again.
        if (call == "update" && std::exchange(updated_, true))
            return;
        log_.push_back(name_ + " " + call);
    }

    Calls& log_;
    std::string name_;
    bool updated_ = false;
};

class Timed : public TimedStepComponent {
public:
    Timed(float moment, float offset, bool force) : moment_(moment), offset_(offset), force_(force) {}
    float NormalizedFireTimeBase() const override { return moment_; }
    float FireTimeOffset() const override { return offset_; }
    bool ForceFire() const override { return force_; }
    std::vector<float> firedAt;

protected:
    void OnFired() override { firedAt.push_back(Step().ElapsedSeconds()); }

private:
    float moment_, offset_;
    bool force_;
};

// Start and interval are fractions of the step's duration: in a step of 2 seconds, an interval of
// 0.25 puts 0.5 seconds between firings.
class MultiTimed : public MultiTimedStepComponent {
public:
    MultiTimed(float start, float interval, float repeats) : start_(start), interval_(interval), repeats_(repeats) {}
    float NormalizedStartTimeBase() const override { return start_; }
    float NormalizedInterval() const override { return interval_; }
    float Repeats() const override { return repeats_; }
    std::vector<float> firedAt;

protected:
    void OnFired() override { firedAt.push_back(Step().ElapsedSeconds()); }

private:
    float start_, interval_, repeats_;
};

} // namespace

using HitActionStepBTNodeTest = AttackStepTest;

TEST_F(HitActionStepBTNodeTest, DurationIsTheLongestComponentBoundedByTheShortestOverride) {
    struct Case {
        std::optional<float> a, b, overrideA, overrideB;
        float minDuration, expected;
    };
    constexpr float Infinity = std::numeric_limits<float>::infinity();
    // Without any duration the minimum of 1 holds, and 0.2 is raised to it. An override may go
    // below the minimum, as 0.3 does, and of 2 and 2.5 the smaller wins over a duration of 3. An
    // infinite duration is passed through as it is.
    for (const Case& c :
         {Case{{}, {}, {}, {}, 1, 1}, Case{2, 0.5f, {}, {}, 1, 2}, Case{0.2f, {}, {}, {}, 1, 1},
          Case{{}, {}, 0.3f, {}, 1, 0.3f}, Case{3, {}, 2, 2.5f, 1, 2}, Case{Infinity, {}, {}, {}, 1, Infinity}}) {
        Calls log;
        auto a = std::make_shared<Probe>(log, "a");
        auto b = std::make_shared<Probe>(log, "b");
        a->duration = c.a;
        b->duration = c.b;
        a->durationOverride = c.overrideA;
        b->durationOverride = c.overrideB;
        Run({a, b}, c.minDuration);
        EXPECT_FLOAT_EQ(step->Duration(), c.expected);
        // An infinite step would not end by itself, so each case is stopped before the next one
        // starts.
        root->Stop();
    }
    Run({}, 0.75f);
    EXPECT_FLOAT_EQ(step->Duration(), 0.75f);
}

TEST_F(HitActionStepBTNodeTest, StepWithoutComponentsEndsOnTheFirstUpdatePastItsMinimum) {
    Run({}, 0.5f);
    EXPECT_FLOAT_EQ(step->MinDuration(), 0.5f);
    Step(6);
    EXPECT_NEAR(step->EstimatedRemainingTime(), 0.5f - 6 * FrameSeconds, 1e-4f);
    const int frames = 6 + FramesUntilEnd();
    EXPECT_NEAR(frames, 0.5 / FrameSeconds, 1);
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(HitActionStepBTNodeTest, CallsComponentsInOrderAndCancelsOnlyWhenStoppedFromOutside) {
    Calls log;
    Run({std::make_shared<Probe>(log, "a"), std::make_shared<Probe>(log, "b")}, 0.1f);
    FramesUntilEnd();
    // Each phase goes through both components before the next phase starts. A step that ends by
    // itself calls no cancel.
    EXPECT_EQ(log, (Calls{"a init", "b init", "a begin", "b begin", "a update", "b update", "a finish", "b finish"}));

    log.clear();
    Run({std::make_shared<Probe>(log, "a"), std::make_shared<Probe>(log, "b")});
    Step();
    root->Stop();
    EXPECT_EQ(log, (Calls{"a init", "b init", "a begin", "b begin", "a update", "b update", "a cancel", "b cancel",
                          "a finish", "b finish"}));
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
    Step(5);
    EXPECT_EQ(log.back(), "b finish");
}

TEST_F(HitActionStepBTNodeTest, LockingHoldsTheStepAndRequireStopEndsItEarlyWithSuccess) {
    Calls log;
    auto lock = std::make_shared<Probe>(log);
    lock->locking = true;
    Run({lock}, 0.1f);
    StepSeconds(1);
    EXPECT_TRUE(Running());
    lock->locking = false;
    Step();
    EXPECT_FALSE(Running());

    auto stop = std::make_shared<Probe>(log);
    Run({stop}, 5);
    Step(3);
    // A required stop ends the step long before its 5 seconds and still counts as success, unlike
    // a stop from outside.
    stop->requireStop = true;
    Step();
    EXPECT_FALSE(Running());
    EXPECT_LT(step->ElapsedSeconds(), 1);
    EXPECT_EQ(results, (std::vector<bool>{true, true}));
}

TEST_F(HitActionStepBTNodeTest, ACounterFreezesTheStepOnceAndLeavesItToTheTree) {
    Calls log;
    // Set before the run, so the counter is found before any component update: the log goes from
    // begin to freeze. A frozen step also outlasts its minimum of 0.1 and waits for root->Stop().
    Board().Set(AttackKeys::CounterHit, true);
    Run({std::make_shared<Probe>(log)}, 0.1f);
    StepSeconds(1);
    EXPECT_TRUE(Running());
    EXPECT_TRUE(step->Frozen());
    EXPECT_EQ(log, (Calls{"probe init", "probe begin", "probe freeze"}));
    root->Stop();
    EXPECT_EQ(log.back(), "probe finish");
    Board().Set(AttackKeys::CounterHit, false);
}

TEST_F(HitActionStepBTNodeTest, AFailingComponentStillLetsTheOthersFinishAndTheStepReport) {
    Calls log;
    auto failing = std::make_shared<Probe>(log, "a");
    failing->throwOnFinish = true;
    // Taken before the run, to show later that the step gave up its place on the clock although a
    // component threw.
    const int observers = Clock::Shared().ObserverCount();
    Run({failing, std::make_shared<Probe>(log, "b")}, 0.1f);
    ExpectError("a failed");
    FramesUntilEnd();
    EXPECT_EQ(log.back(), "b finish");
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(Clock::Shared().ObserverCount(), observers);
}

TEST_F(HitActionStepBTNodeTest, UnsetTargetsFallBackOnTheEnemysTarget) {
    // "attack-dir" of length zero counts as unset.
    Board().Set(AttackKeys::AttackDirection, Vec2(0));
    Run({});
    // With the player 4 units to the right of the enemy, the fallback gives direction x = 1 and
    // distance 4.
    EXPECT_NEAR(step->TargetDirection().x, 1, 1e-4);
    EXPECT_NEAR(step->TargetDistance(), 4, 0.05);
    EXPECT_NEAR(step->TargetPosition().x, PlayerPosition.x, 1e-4);
    root->Stop();

    Board().Set(AttackKeys::AttackDirection, Vec2(0, -1));
    Board().Set(AttackKeys::AttackDistance, 2.5f);
    Board().Set(AttackKeys::AttackPosition, Vec3(1, 2, 0));
    Run({});
    EXPECT_EQ(step->TargetDirection(), Vec2(0, -1));
    EXPECT_EQ(step->TargetDistance(), 2.5f);
    EXPECT_EQ(step->TargetPosition(), Vec3(1, 2, 0));
    step->ClearDirection();
    EXPECT_FALSE(Board().IsSet(AttackKeys::AttackDirection));
    root->Stop();
}

TEST_F(HitActionStepBTNodeTest, TimedComponentsFireOnceAtTheirMomentOrAtTheEndWhenForced) {
    // Moment 0 (or below) fires in Begin; a forced one fires at the end of a step cut short; an unforced one never.
    auto atStart = std::make_shared<Timed>(0.5f, -1, false);
    auto midway = std::make_shared<Timed>(0.5f, 0, false);
    auto forced = std::make_shared<Timed>(2, 0, true);
    auto unforced = std::make_shared<Timed>(2, 0, false);
    // The step lasts 1 second, so the moments are 0.5 - 1 = -0.5 for atStart, 0.5 for midway and 2
    // for the last two, which lies past the end.
    Run({atStart, midway, forced, unforced}, 1);
    EXPECT_EQ(atStart->firedAt, std::vector<float>{0});
    StepSeconds(0.75);
    ASSERT_EQ(midway->firedAt.size(), 1u);
    EXPECT_NEAR(midway->firedAt[0], 0.5f, FrameSeconds);
    // At 0.75 seconds the step is still running; this stop is what makes the forced component
    // fire.
    root->Stop();
    EXPECT_EQ(forced->firedAt.size(), 1u);
    EXPECT_TRUE(unforced->firedAt.empty());
    EXPECT_EQ(atStart->firedAt.size(), 1u);
}

TEST_F(HitActionStepBTNodeTest, MultiTimedComponentsFireAtMostRepeatsPlusOneTimes) {
    auto fromStart = std::make_shared<MultiTimed>(0, 0.25f, 2);
    auto later = std::make_shared<MultiTimed>(0.5f, 0.1f, 1);
    Run({fromStart, later}, 2);
    EXPECT_EQ(fromStart->firedAt.size(), 1u);
    FramesUntilEnd();
    ASSERT_EQ(fromStart->firedAt.size(), 3u);
    EXPECT_NEAR(fromStart->firedAt[1], 0.5f, FrameSeconds);
    EXPECT_NEAR(fromStart->firedAt[2], 1, FrameSeconds);
    ASSERT_EQ(later->firedAt.size(), 2u);
    // It starts at 0.5 * 2 = 1 second and fires again 0.2 seconds later; with repeats of 1 that
    // makes two firings.
    EXPECT_GT(later->firedAt[0], 1);
}

} // namespace Velmora::Game
