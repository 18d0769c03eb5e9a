/*
 * Runs small trees under a Root and checks the order in which their tasks start and stop and the
 * result the root reports. Tasks write to a shared log, and the root's Finished event fills a list
 * of results, so a test compares both with what it expects. Conditions read a blackboard that the
 * tests change between updates, and most effects show only once the clock is updated. Except where
 * the shared clock is tested, time moves only by the seconds a test passes to Update. The clock's
 * counts of observers and timers show whether nodes that ended have let go of it.
 */
#include "Engine/BehaviourTrees/BehaviourTrees.h"

#include "Support/GameTest.h"

namespace Velmora {
namespace {

using Calls = std::vector<std::string>;

/// Ends at once with a fixed result.
class Outcome : public Task {
public:
    Outcome(std::string name, bool success, Calls& log) : Task(std::move(name)), success_(success), log_(log) {}

protected:
    void DoStart() override {
        log_.push_back(Name());
        // Ending inside the start means that a tree made only of such tasks is over before
        // Root::Start returns.
        Stopped(success_);
    }
    void DoStop() override { Stopped(false); }

private:
    bool success_;
    Calls& log_;
};

/// Runs until the test ends it, and reports `resultWhenStopped` when it is stopped.
class Probe : public Task {
public:
    Probe(std::string name, Calls& log, bool resultWhenStopped = false)
        : Task(std::move(name)), log_(log), resultWhenStopped_(resultWhenStopped) {}

    void End(bool success) { Stopped(success); }
    // Called at the end of DoStart, after the start is logged, so a test can act on the tree while
    // the tree is still starting this task.
    std::function<void()> onStart;

protected:
    void DoStart() override {
        log_.push_back(Name() + " start");
        if (onStart)
            onStart();
    }
    void DoStop() override {
        // Logged before the end is reported, because reporting it lets the parent go on, and what
        // it starts would otherwise come first in the log.
        log_.push_back(Name() + " stop");
        Stopped(resultWhenStopped_);
    }

private:
    Calls& log_;
    bool resultWhenStopped_;
};

class BehaviourTreeTest : public GameTest {
protected:
    // Builds a root on the fixture's clock and blackboard and starts it. The subscription comes
    // before Start because a tree of instant tasks finishes within that call, and its result would
    // be missed. The caller keeps the returned root for as long as the tree has to run.
    std::shared_ptr<Root> Run(std::shared_ptr<Node> main, bool repeat = false) {
        auto root = std::make_shared<Root>(blackboard, clock, std::move(main), repeat);
        root->Finished.Subscribe(owner, [this](bool success) { results.push_back(success); });
        root->Start();
        return root;
    }
    std::shared_ptr<Node> Pass(std::string name) { return std::make_shared<Outcome>(std::move(name), true, log); }
    std::shared_ptr<Node> Fail(std::string name) { return std::make_shared<Outcome>(std::move(name), false, log); }
    std::shared_ptr<Probe> MakeProbe(std::string name, bool resultWhenStopped = false) {
        return std::make_shared<Probe>(std::move(name), log, resultWhenStopped);
    }
    std::function<bool()> Flag(std::string key) {
        // Reads the blackboard anew at each call, so a later Set changes the answer. A key that
        // was never set reads as false.
        return [this, key] { return blackboard->Get<bool>(key); };
    }

    Clock clock;
    std::shared_ptr<Blackboard> blackboard = std::make_shared<Blackboard>();
    Calls log;
    std::vector<bool> results;
};

TEST_F(BehaviourTreeTest, CompositesEndAsTheirRulesSay) {
    using Policy = Parallel::Policy;
    struct Case {
        const char* name;
        // A function rather than a node, so that each case builds its tree only when its turn
        // comes.
        std::function<std::shared_ptr<Node>()> make;
        bool result;
        Calls started;
    };
    const std::vector<Case> cases = {
        {"sequence of successes",
         [&] {
             return std::make_shared<Sequence>(Nodes{Pass("a"), Pass("b")});
         },
         true,
         {"a", "b"}},
        {"sequence stops at a failure",
         [&] {
             return std::make_shared<Sequence>(Nodes{Pass("a"), Fail("b"), Pass("c")});
         },
         false,
         {"a", "b"}},
        {"empty sequence", [&] { return std::make_shared<Sequence>(Nodes{}); }, true, {}},
        {"selector stops at a success",
         [&] {
             return std::make_shared<Selector>(Nodes{Fail("a"), Pass("b"), Pass("c")});
         },
         true,
         {"a", "b"}},
        {"selector of failures",
         [&] {
             return std::make_shared<Selector>(Nodes{Fail("a"), Fail("b")});
         },
         false,
         {"a", "b"}},
        {"empty selector", [&] { return std::make_shared<Selector>(Nodes{}); }, false, {}},
        {"parallel: one success is enough",
         [&] {
             // The first policy is for success and the second for failure. One failure is not all
             // of them, so "b" still starts, and its success decides.
             return std::make_shared<Parallel>(Policy::One, Policy::All, Nodes{Fail("a"), Pass("b")});
         },
         true,
         {"a", "b"}},
        {"parallel: fails when all fail",
         [&] {
             return std::make_shared<Parallel>(Policy::One, Policy::All, Nodes{Fail("a"), Fail("b")});
         },
         false,
         {"a", "b"}},
        {"parallel: a decided result starts no further child",
         [&] {
             // Here one failure is enough, and "a" fails within its own start. The result is
             // settled before the loop reaches "b", which therefore never shows up in the log.
             return std::make_shared<Parallel>(Policy::All, Policy::One, Nodes{Fail("a"), Pass("b")});
         },
         false,
         {"a"}},
        {"parallel: all must succeed",
         [&] {
             return std::make_shared<Parallel>(Policy::All, Policy::All, Nodes{Pass("a"), Pass("b")});
         },
         true,
         {"a", "b"}},
        {"parallel: neither rule met, and one failed",
         [&] {
             // One success is not all and one failure is not all, so neither policy is met when
             // both children have ended. The parallel then counts as failed.
             return std::make_shared<Parallel>(Policy::All, Policy::All, Nodes{Pass("a"), Fail("b")});
         },
         false,
         {"a", "b"}},
        {"succeeder", [&] { return std::make_shared<Succeeder>(Fail("a")); }, true, {"a"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        log.clear();
        results.clear();
        const auto root = Run(test.make());
        // Comparing the whole list also shows that the root reported its end exactly once.
        EXPECT_EQ(results, std::vector<bool>{test.result});
        EXPECT_EQ(log, test.started);
        EXPECT_FALSE(root->IsRunning());
    }
}

TEST_F(BehaviourTreeTest, AStoppedCompositeStartsNoFurtherChild) {
    for (const bool resultWhenStopped : {true, false}) {
        SCOPED_TRACE(resultWhenStopped);
        log.clear();
        results.clear();
        // Both values matter. A child that reports success when stopped would normally move the
        // sequence on to "b", and one that reports failure would move the selector on to "d". The
        // stop has to win in both, so neither name may be logged.
        const auto sequence = Run(std::make_shared<Sequence>(Nodes{MakeProbe("a", resultWhenStopped), Pass("b")}));
        const auto selector = Run(std::make_shared<Selector>(Nodes{MakeProbe("c", resultWhenStopped), Pass("d")}));
        sequence->Stop();
        selector->Stop();
        EXPECT_EQ(log, (Calls{"a start", "c start", "a stop", "c stop"}));
        // A selector whose stopped child still succeeds has succeeded.
        EXPECT_EQ(results, (std::vector<bool>{false, resultWhenStopped}));
    }

    results.clear();
    // The probe reports failure when stopped, and the succeeder turns even that into a success.
    const auto succeeding = Run(std::make_shared<Succeeder>(MakeProbe("e")));
    succeeding->Stop();
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(BehaviourTreeTest, ATaskMayEndItsWholeTreeFromItsOwnStart) {
    // As a task that ends its owner's action does: the owner stops the tree and lets go of it.
    auto finish = MakeProbe("finish", true);
    // Must never start, although "finish" reports success when stopped, which in a sequence would
    // normally lead on to the next child.
    auto after = MakeProbe("after");
    std::shared_ptr<Root> held;
    finish->onStart = [&] {
        // This runs inside held->Start(), with the nodes above this task still in the middle of
        // their own calls. After the reset the test has no reference to the root left, so the tree
        // has to last until those calls have returned.
        held->Stop();
        held.reset();
    };
    std::vector<bool> observed;
    held = std::make_shared<Root>(
        blackboard, clock,
        std::make_shared<Sequence>(
            Nodes{Pass("first"),
                  std::make_shared<Observer>([&] { log.push_back("observed"); },
                                             [&](bool success) { observed.push_back(success); }, finish),
                  after}));
    held->Finished.Subscribe(owner, [this](bool success) { results.push_back(success); });
    held->Start();

    EXPECT_EQ(held, nullptr);
    EXPECT_EQ(log, (Calls{"first", "observed", "finish start", "finish stop"}));
    // The observer passes on the probe's own success, while the root reports failure, since the
    // sequence was stopped before its last child.
    EXPECT_EQ(observed, std::vector<bool>{true});
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(after->IsRunning());
    EXPECT_EQ(Logged("reported its end"), 0);
}

TEST_F(BehaviourTreeTest, AConditionThatStopsItselfEndsItsChildWhenItTurnsFalse) {
    blackboard->Set("go", true);
    // A condition takes a predicate that is handed the blackboard, as here, or one without
    // arguments, as Flag gives.
    const auto go = [](const Blackboard& board) { return board.Get<bool>("go"); };
    const auto root = Run(std::make_shared<Succeeder>(std::make_shared<Condition>(go, Stops::Self, MakeProbe("task"))));
    clock.Update(0.1f);
    EXPECT_EQ(log, Calls{"task start"});

    blackboard->Set("go", false);
    clock.Update(0.1f);
    EXPECT_EQ(log, (Calls{"task start", "task stop"}));
    // The stopped condition fails, and the succeeder around it makes that a success. Without the
    // succeeder, as further down, the root reports false.
    EXPECT_EQ(results, std::vector<bool>{true});
    // Once it has ended, the condition no longer watches through the clock.
    EXPECT_EQ(clock.ObserverCount(), 0);

    // False from the start: the child never runs and nothing watches.
    log.clear();
    Run(std::make_shared<Condition>(Flag("go"), Stops::Self, MakeProbe("task")));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
    EXPECT_EQ(clock.ObserverCount(), 0);
}

TEST_F(BehaviourTreeTest, AConditionOfHigherPriorityTakesOverFromALaterBranch) {
    auto shove = MakeProbe("shove");
    auto regular = MakeProbe("regular");
    // A plain decorator stands between the condition and its selector, as a name would.
    const auto root = Run(std::make_shared<Selector>(Nodes{
        std::make_shared<Decorator>(
            "Shove Version", std::make_shared<Condition>(Flag("shove"), Stops::LowerPriorityImmediateRestart, shove)),
        regular}));
    clock.Update(0.1f);
    EXPECT_EQ(log, Calls{"regular start"});

    blackboard->Set("shove", true);
    clock.Update(0.1f);
    EXPECT_EQ(log, (Calls{"regular start", "regular stop", "shove start"}));

    // It never aborts its own branch.
    blackboard->Set("shove", false);
    clock.Update(0.1f);
    EXPECT_TRUE(shove->IsRunning());

    shove->End(true);
    EXPECT_EQ(results, std::vector<bool>{true});
    // The condition kept watching while its own branch ran, and lets go only when the selector
    // ends.
    EXPECT_EQ(clock.ObserverCount(), 0);
}

TEST_F(BehaviourTreeTest, AParallelEndsOnTheFirstSuccessAndStopsTheOtherChild) {
    using Policy = Parallel::Policy;
    // Two children race, and the first success ends the parallel: the wait after 2 seconds, or the
    // action with no body, which succeeds as soon as the flag is true. A new tree is built for
    // each run.
    const auto approach = [&] {
        return std::make_shared<Parallel>(
            Policy::One, Policy::All,
            Nodes{std::make_shared<Wait>(2.0f),
                  std::make_shared<WaitForCondition>(Flag("inRange"), std::make_shared<Action>())});
    };

    // The tree lives as long as its owner holds the root.
    const auto inRange = Run(approach());
    clock.Update(0.5f);
    EXPECT_TRUE(results.empty());
    blackboard->Set("inRange", true);
    clock.Update(0.1f);
    EXPECT_EQ(results, std::vector<bool>{true});
    // The wait was stopped after 0.6 of its 2 seconds and must take its timer with it.
    EXPECT_EQ(clock.TimerCount(), 0);

    // Cleared first, or the second tree would end as soon as it looked at the flag. This time the
    // wait wins, between 1.9 and 2.1 seconds, and the condition's observer must go.
    blackboard->Set("inRange", false);
    const auto outOfTime = Run(approach());
    clock.Update(1.9f);
    EXPECT_EQ(results.size(), 1u);
    clock.Update(0.2f);
    EXPECT_EQ(results, (std::vector<bool>{true, true}));
    EXPECT_EQ(clock.ObserverCount(), 0);
}

TEST_F(BehaviourTreeTest, ObserversAndTimersMayComeAndGoDuringAnUpdate) {
    Calls calls;
    Object a, b, c;
    const Callback<> callB(b, [&] { calls.push_back("b"); });
    const Callback<> callC(c, [&] { calls.push_back("c"); });
    // Declared ahead of the first observer, which captures it by reference and reads it only
    // during an update, when it has been assigned.
    Subscription tokenB;
    clock.AddUpdateObserver({a, [&] {
                                 calls.push_back("a");
                                 clock.Remove(tokenB);
                                 clock.AddUpdateObserver(callC);
                             }});
    tokenB = clock.AddUpdateObserver(callB);

    // "a" removes "b" before its turn, so "b" does not run even in this update. "c" is added while
    // the update is under way and first runs in the next one.
    clock.Update(0);
    EXPECT_EQ(calls, Calls{"a"});
    calls.clear();
    clock.Update(0);
    EXPECT_EQ(calls, (Calls{"a", "c"}));

    int fired = 0;
    Object timerOwner;
    // An interval of 1 second and 2 repeats after the first firing. Eight updates of 0.5 make 4
    // seconds: it fires at 1, 2 and 3, and by the fourth the timer is gone.
    clock.AddTimer(1, 2, {timerOwner, [&] { ++fired; }});
    for (int i = 0; i < 8; ++i)
        clock.Update(0.5f);
    EXPECT_EQ(fired, 3);
    EXPECT_EQ(clock.TimerCount(), 0);
}

TEST_F(BehaviourTreeTest, AThrowingObserverIsLoggedAndTheOthersStillRun) {
    ExpectError("observer failed");
    Object first, second;
    int calls = 0;
    // Added first, so the count below can only rise if the update carries on past the exception.
    clock.AddUpdateObserver({first, [] { throw InvalidOperationError("observer failed"); }});
    clock.AddUpdateObserver({second, [&] { ++calls; }});
    clock.Update(0);
    EXPECT_EQ(calls, 1);
}

TEST_F(BehaviourTreeTest, ARepeatingRootStartsAgainOnTheNextUpdate) {
    int runs = 0;
    const auto root = Run(std::make_shared<Action>([&] { ++runs; }), true);
    EXPECT_EQ(runs, 1);
    // The first run ended within Start, and each update brings one more, which makes 3. An action
    // that ends at once would never return control if the root restarted it in the same call.
    clock.Update(0);
    clock.Update(0);
    EXPECT_EQ(runs, 3);
    root->Stop();
    // The runs in between are not reported. Finished is raised once, by the stop, and the next
    // update starts nothing.
    EXPECT_EQ(results, std::vector<bool>{false});
    clock.Update(0);
    EXPECT_EQ(runs, 3);
}

TEST_F(BehaviourTreeTest, TheSharedClockRunsOnGameTime) {
    const auto root = std::make_shared<Root>(blackboard, Clock::Shared(), std::make_shared<Wait>(0.5f));
    root->Start();
    // Nothing calls Update here; the game's steps move the shared clock. At 60 steps a second, 20
    // steps are 0.33 seconds, short of the 0.5 waited for, and 40 are 0.67, past it.
    Step(20);
    EXPECT_TRUE(root->IsRunning());
    Step(20);
    EXPECT_FALSE(root->IsRunning());
}

TEST_F(BehaviourTreeTest, ABlackboardReadsWhatItLacksAsZero) {
    Blackboard board;
    EXPECT_FALSE(board.Get<bool>("flag"));
    EXPECT_EQ(board.Get<float>("distance"), 0);
    EXPECT_EQ(board.Get<Vec2>("direction"), Vec2());
    EXPECT_EQ(board.Get<std::string>("name"), "");

    // A stored zero reads the same as a missing key, so only IsSet and Holds tell them apart.
    board.Set("direction", Vec2());
    EXPECT_TRUE(board.IsSet("direction"));
    EXPECT_TRUE(board.Holds<Vec2>("direction"));
    board.Set("distance", 3);
    EXPECT_EQ(board.Get<float>("distance"), 0) << "an int is no float";
    // The literal is stored as a std::string, not as a pointer to characters, so it is read back
    // under that type.
    board.Set("name", "ball");
    EXPECT_EQ(board.Get<std::string>("name"), "ball");
    board.Unset("direction");
    EXPECT_FALSE(board.IsSet("direction"));

    const Ref<SceneObject> ball = SceneObject::Create("Ball");
    board.Set("ball", ball);
    EXPECT_EQ(board.Get<Ref<SceneObject>>("ball"), ball);
    // The blackboard does not keep a destroyed object readable: once the step has passed, the
    // reference comes back empty.
    ball->Destroy();
    Step();
    EXPECT_FALSE(board.Get<Ref<SceneObject>>("ball"));
}

} // namespace
} // namespace Velmora
