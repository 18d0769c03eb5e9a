/*
 * Starts waits by time, by frame and by condition, and checks in which frame their callbacks
 * arrive, or that they don't. A wait runs on the runner it is given, or on a shared
 * MonoWaitHandler if none is given, and ends with that runner. The callback has an owner of its
 * own, whose destruction drops it separately. The final test covers the checkers that limit work
 * by frame.
 */
#include "Support/GameTest.h"

#include "Engine/Core/Time.h"
#include "RilletTools/Common/FrameChecker.h"
#include "RilletTools/Common/MonoWaitHandler.h"
#include "RilletTools/Common/Wait.h"

namespace Velmora {

using namespace RilletTools;

namespace {
// An empty component that stands in for the shared runner, so a test can destroy it or start
// routines on it.
class Runner : public MonoBehaviour {};
} // namespace

class WaitTest : public GameTest {
protected:
    // Past the engine's first frame, which runs before the first tick and during it.
    WaitTest() { Step(); }

    // Notes the name with the frame in which the callback runs, not the one in which it was made.
    Callback<> Note(std::string name) {
        return {&owner, [this, name] { notes.push_back(fmt::format("{}@{}", name, Time::Frame())); }};
    }
    std::vector<std::string> notes;
};

TEST_F(WaitTest, NothingCallsBackInsideTheCall) {
    const int frame = Time::Frame();
    // Even a wait of zero seconds, or for a condition that already holds, calls back a frame later
    // and not from inside the call.
    Wait::ForSecondsThenDo(0, Note("zero"));
    Wait::OneFrameThenDo(Note("frame"));
    Wait::UntilThenDo([] { return true; }, Note("until"));
    EXPECT_TRUE(notes.empty());

    Step();
    const std::vector<std::string> expected{fmt::format("zero@{}", frame + 1), fmt::format("frame@{}", frame + 1),
                                            fmt::format("until@{}", frame + 1)};
    EXPECT_EQ(notes, expected);
    // More frames add nothing: a wait calls back once.
    Step(3);
    EXPECT_EQ(notes.size(), 3u);
}

TEST_F(WaitTest, GameTimeWaitsStretchWithTheTimeScaleAndRealTimeOnesDoNot) {
    Time::SetScale(0.5f);
    Step();
    // At scale 0.5, two game seconds take four real ones. After 2.1 just the real-time wait is
    // done, at 3.9 still no more, and at 4.1 the other follows.
    Wait::ForSecondsThenDo(2, Note("game"));
    Wait::ForSecondsThenDo(2, Note("real"), {}, true);
    Advance(2.1);
    EXPECT_EQ(notes.size(), 1u);
    EXPECT_TRUE(notes[0].starts_with("real"));
    Advance(1.8);
    EXPECT_EQ(notes.size(), 1u);
    Advance(0.2);
    EXPECT_EQ(notes.size(), 2u);

    Time::SetScale(0);
    Step();
    Wait::ForSecondsThenDo(0.1f, Note("frozen"));
    Advance(5);
    EXPECT_EQ(notes.size(), 2u);
}

TEST_F(WaitTest, ConditionWaitsCallOnTheFirstFrameTheConditionHolds) {
    bool open = false;
    Wait::UntilThenDo([&] { return open; }, Note("open"));
    Step(3);
    EXPECT_TRUE(notes.empty());
    open = true;
    Step();
    EXPECT_EQ(notes.size(), 1u);
}

TEST_F(WaitTest, AWaitDiesWithItsRunnerAndAGoneRunnerDoesNotFallBackToTheSharedOne) {
    const Ref<Runner> runner = Make<Runner>();
    Wait::ForSecondsThenDo(0.1f, Note("runner"), runner);
    runner->GetObject().Destroy();
    Step();
    // A runner that was given but is gone differs from none given: the wait is dropped instead of
    // moving to the shared runner.
    Wait::ForSecondsThenDo(0.1f, Note("after"), runner);
    Advance(1);
    EXPECT_TRUE(notes.empty());
    EXPECT_FALSE(Scenes::Find("Mono Singleton - MonoWaitHandler")) << "the shared runner was never needed";
}

TEST_F(WaitTest, APendingWaitOnTheSharedRunnerIsDroppedByASceneLoad) {
    Wait::ForSecondsThenDo(0.5f, Note("before"));
    // Keeps a reference to the first scene's shared runner, to show below that the load destroyed
    // it.
    const Ref<MonoWaitHandler> first = MonoWaitHandler::Instance();
    LoadScene();
    Advance(1);
    EXPECT_TRUE(notes.empty());
    EXPECT_FALSE(first);

    // Needs no setup after the load; the wait gets a new shared runner by itself.
    Wait::OneFrameThenDo(Note("after"));
    Step();
    EXPECT_EQ(notes.size(), 1u);
    EXPECT_EQ(MonoWaitHandler::Instance()->GetObject().Name(), "Mono Singleton - MonoWaitHandler");
}

TEST_F(WaitTest, AOneFrameWaitOnARunnerCanBeStoppedAndACallbackWithoutItsOwnerIsDropped) {
    const Ref<Runner> runner = Make<Runner>();
    Wait::OneFrameThenDo(Note("stopped"), runner).Stop();
    const Ref<SceneObject> listener = SceneObject::Create("Listener");
    // The callback belongs to `listener`, not to the runner. The wait itself is left alone, but
    // its callback has lost its owner by the time it is due.
    Wait::ForSecondsThenDo(0.5f, {listener, [&] { notes.push_back("orphan"); }});
    listener->Destroy();
    Advance(1);
    EXPECT_TRUE(notes.empty());
}

TEST_F(WaitTest, AWaitRoutineRunsWhereItsCallerStartsIt) {
    const Ref<Runner> runner = Make<Runner>();
    // Making the routine starts no clock: a second passes, twice its length, without a call.
    const Velmora::Routine routine = Wait::Routine(0.5f, Note("routine"));
    Advance(1);
    EXPECT_TRUE(notes.empty()) << "nothing happens until it is started";
    runner->StartRoutine(Wait::Routine(0.5f, Note("started")));
    // The half second counts from StartRoutine, so 0.45 is too early and 0.55 is enough.
    Advance(0.45);
    EXPECT_TRUE(notes.empty());
    Advance(0.1);
    EXPECT_EQ(notes.size(), 1u);
}

TEST_F(WaitTest, FrameCheckersRationWorkByFrame) {
    FrameChecker once;
    EXPECT_FALSE(once.HasTriggeredThisFrame()) << "frames count from 1";
    once.OnTriggered();
    EXPECT_TRUE(once.HasTriggeredThisFrame());
    Step();
    EXPECT_FALSE(once.HasTriggeredThisFrame());

    FrameIntervalChecker interval(10, 5);
    EXPECT_TRUE(interval.Available());
    // The wait after a trigger may last from 10 to 15 frames, the interval plus up to 5 more, so
    // several rounds are tried.
    for (int round = 0; round < 20; ++round) {
        interval.OnTriggered();
        int waited = 0;
        while (!interval.Available()) {
            Step();
            ++waited;
        }
        EXPECT_GE(waited, 10);
        EXPECT_LE(waited, 15);
    }
}

} // namespace Velmora
