/*
 * Tests the small value holders that report changes through callbacks tied to an owner, along with
 * the counters and the gate built on similar ideas. Most tests collect the calls in a local list
 * or counter and compare them with the exact sequence expected, so a superfluous call fails as
 * surely as a missing one.
 */
#include "Support/GameTest.h"

#include "Basics/AvailabilityGate.h"
#include "Basics/Count.h"
#include "Basics/TrackedVariable.h"
#include "Basics/Watcher.h"

#include <limits>

namespace Velmora {

using namespace Basics;

using TrackedValuesTest = GameTest;

TEST_F(TrackedValuesTest, ATrackedVariableCallsBackOnlyOnRealChanges) {
    std::vector<std::pair<int, int>> calls;
    TrackedVariable<int> value(3, {&owner, [&](int previous, int current) { calls.emplace_back(previous, current); }});

    value = 3;
    EXPECT_TRUE(calls.empty());
    value = 4;
    EXPECT_FALSE(value.TrySetValue(4));
    EXPECT_TRUE(value.TrySetValue(5));
    // Goes unreported, so the forced call after it sees 9 as both previous and current value,
    // which gives the pair (9, 9).
    value.SetValueWithoutCallback(9);
    value.SetValueForcingCallback(9);

    const std::vector<std::pair<int, int>> expected{{3, 4}, {4, 5}, {9, 9}};
    EXPECT_EQ(calls, expected);
    EXPECT_TRUE(value.CheckEquals(9));

    TrackedVariable<int> copy = value;
    // The copy starts from 9 and reports into the same list, as its callback captures that list by
    // reference.
    copy = 1;
    EXPECT_EQ(calls.back(), std::make_pair(9, 1)) << "a copy keeps the callback";
}

TEST_F(TrackedValuesTest, FloatsAndVectorsCompareExactlyWithNotANumberEqualToItself) {
    int calls = 0;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    TrackedVariable<float> number(nan, {&owner, [&] { ++calls; }});
    // With a plain == this would count as a change, because NaN is unequal to itself.
    number = nan;
    EXPECT_EQ(calls, 0);
    number = std::numeric_limits<float>::infinity();
    EXPECT_EQ(calls, 1);

    TrackedVariable<Vec3> place(Vec3(1, 2, 3), {&owner, [&] { ++calls; }});
    place = Vec3(1, 2, 3);
    // The next float above 3 is the smallest possible step, and it must still count; a comparison
    // with a tolerance would miss it.
    place = Vec3(1, 2, std::nextafter(3.0f, 4.0f));
    EXPECT_EQ(calls, 2);
}

TEST_F(TrackedValuesTest, ACallbackWhoseOwnerIsGoneIsDropped) {
    int calls = 0;
    const Ref<SceneObject> listener = SceneObject::Create("Listener");
    TrackedVariable<bool> flag(false, {listener, [&] { ++calls; }});
    listener->Destroy();
    // Destroy takes effect at the end of the frame, so the owner is really gone only after this
    // step.
    Step();
    flag = true;
    EXPECT_EQ(calls, 0);
}

TEST_F(TrackedValuesTest, AWatcherCallsOnTheFirstAssignmentUnlessItStartsWithAValue) {
    std::vector<int> seen;
    auto uninitialized = Watcher<int>::Uninitialized({&owner, [&](int value) { seen.push_back(value); }});
    // Zero is also the default of an int, yet it is reported, so the watcher must know that it has
    // no value yet.
    uninitialized = 0;
    uninitialized = 0;
    uninitialized = 2;
    auto started = Watcher<int>::WithStartingValue(5, {&owner, [&](int value) { seen.push_back(value); }});
    started = 5;
    started = 6;
    EXPECT_EQ(seen, (std::vector<int>{0, 2, 6}));
}

TEST_F(TrackedValuesTest, CountsReportOnlyTheStepsToAndFromZero) {
    Count count;
    // Braced lists are evaluated left to right, so the count runs 1, 2, 1, 0, and the first and
    // last steps report true.
    EXPECT_EQ((std::vector<bool>{count.CountUp(), count.CountUp(), count.CountDown(), count.CountDown()}),
              (std::vector<bool>{true, false, false, true}));
    EXPECT_FALSE(count.IsUp());
    // Goes to -1, and the next up only returns to 0. A clamped count would have gone from 0 to 1
    // and reported true.
    count.CountDown();
    EXPECT_FALSE(count.CountUp()) << "an unpaired down is not clamped";

    KeyedCount<std::string> keys;
    EXPECT_EQ((std::vector<bool>{keys.Add("a"), keys.Add("b"), keys.Remove("a"), keys.Remove("b")}),
              (std::vector<bool>{true, false, false, true}));
    keys.Add("a");
    keys.Add("a");
    EXPECT_TRUE(keys.Remove("a")) << "a key counts once";
}

TEST_F(TrackedValuesTest, AnAvailabilityGateRunsQueuedCallbacksOnceWhenItOpens) {
    AvailabilityGate gate;
    int calls = 0;
    gate.AddDisable();
    gate.FireWhenAvailable({&owner, [&] { ++calls; }});
    // Started but still disabled: the gate needs both the start and the removal of its disables.
    gate.OnStarted();
    EXPECT_FALSE(gate.Available());
    EXPECT_EQ(calls, 0);

    gate.RemoveDisable();
    EXPECT_TRUE(gate.Available());
    EXPECT_EQ(calls, 1);
    // Closing and reopening must not run the callback again, as it left the queue when it was
    // called.
    gate.AddDisable();
    gate.RemoveDisable();
    EXPECT_EQ(calls, 1);
    // The gate is already open, so the callback runs at once.
    gate.FireWhenAvailable({&owner, [&] { ++calls; }});
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Logged("Disable Added"), 2);
    EXPECT_EQ(Logged("Disable Removed"), 2);
}

} // namespace Velmora
