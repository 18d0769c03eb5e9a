/*
 * Runs commands of several kinds and checks when they start, finish and call back. Most tests
 * append names to a shared list of notes, whose order is the evidence, and move time on with Step
 * or Advance between checks. Commands either finish inside Run or stay running until a wait,
 * tween, routine or delivered result ends them. The last tests cover errors, scene loads and who
 * keeps a running command alive.
 */
#include "Support/GameTest.h"

#include "Engine/Core/Time.h"
#include "Engine/Tweens/Tweens.h"
#include "RilletTools/Commands/Command.h"

namespace Velmora {

using namespace RilletTools;

namespace {
// Has no behaviour of its own; it gives routines an object to run on, which a test can deactivate
// or keep across scenes.
class Runner : public MonoBehaviour {};

// Counts one step at once and one a frame later, then waits another frame before it ends. The
// counter is held by pointer, so it must outlive the routine.
Routine TwoFrames(int* steps) {
    ++*steps;
    co_await NextFrame();
    ++*steps;
    co_await NextFrame();
}
} // namespace

class CommandTest : public GameTest {
protected:
    CommandTest() { Step(); }

    // An instant command that notes its name when it does its work. The name is captured by value
    // because the command runs after this call has returned.
    CommandPtr Noting(std::string name) {
        return Command::FromInstantAction({&owner, [this, name] { notes.push_back(name); }});
    }
    CommandAction Done(std::string name) {
        return {&owner, [this, name] { notes.push_back(name); }};
    }
    std::vector<std::string> notes;
};

TEST_F(CommandTest, CommandsThatFinishInTheirRunHaveCalledBackWhenRunReturns) {
    for (const CommandPtr& command : {Command::Empty(), Noting("instant"), Command::Sequence({}), Command::Parallel({}),
                                      Command::FromActionWithCallback({&owner, [](Callback<> done) { done(); }})}) {
        // The loop shares one list, so the count of "done" below would otherwise include earlier
        // commands.
        notes.clear();
        EXPECT_EQ(command->CurrentState(), Command::State::Idle);
        command->Run(Done("done"));
        // The callback must come last, after any work, and exactly once: the instant command
        // leaves "instant", "done".
        EXPECT_EQ(notes.back(), "done");
        EXPECT_EQ(std::count(notes.begin(), notes.end(), "done"), 1);
        EXPECT_TRUE(command->HasFinished());
        EXPECT_FALSE(command->IsRunning());
    }
}

TEST_F(CommandTest, StartedRunningComesBeforeTheWork) {
    const CommandPtr command = Noting("work");
    command->StartedRunning.Subscribe(&owner, [this] { notes.push_back("started"); });
    command->Run();
    EXPECT_EQ(notes, (std::vector<std::string>{"started", "work"}));
}

TEST_F(CommandTest, AParallelOfInstantCommandsFinishesOnceAndASequenceStartsItsWaitOnce) {
    int waits = 0;
    const CommandPtr wait = Command::WaitFor(1);
    wait->StartedRunning.Subscribe(&owner, [&] { ++waits; });
    const CommandPtr parallel = Command::Parallel({Noting("a"), Noting("b")});
    const CommandPtr sequence = Command::Sequence({parallel, wait});
    // Counts how often the parallel reports its end. Two children finishing inside Run must give
    // one "parallel", and must start the wait after it once.
    parallel->Finished.Subscribe(&owner, [this] { notes.push_back("parallel"); });

    sequence->Run(Done("sequence"));
    EXPECT_EQ(notes, (std::vector<std::string>{"a", "b", "parallel"}));
    EXPECT_EQ(waits, 1);
    // The wait lasts 1 second: at 0.9 the sequence still runs, at 1.1 it has finished.
    Advance(0.9);
    EXPECT_TRUE(sequence->IsRunning());
    Advance(0.2);
    EXPECT_EQ(notes.back(), "sequence");
    EXPECT_EQ(waits, 1);
}

TEST_F(CommandTest, ADelayedSequenceStartsEveryCommandAfterTheOneDelay) {
    const CommandPtr slow = Command::WaitFor(0.5f);
    // The delay of 1 stands once before the whole list. At 0.95 nothing has started; at 1.05 "a"
    // is noted and the slow wait is already running, which a second delay between them would
    // prevent; at 1.55 the slow wait is over as well.
    const CommandPtr delayed = Command::DelayedSequence(1, {Noting("a"), slow});
    delayed->Run(Done("all"));
    Advance(0.95);
    EXPECT_TRUE(notes.empty());
    EXPECT_FALSE(slow->HasStarted());
    Advance(0.1);
    EXPECT_EQ(notes, std::vector<std::string>{"a"});
    EXPECT_TRUE(slow->IsRunning());
    Advance(0.5);
    EXPECT_EQ(notes.back(), "all");
}

TEST_F(CommandTest, FrameDelaysFinishInTheNextFrame) {
    for (const CommandPtr& command : {Noting("late")->WithOneFrameDelay(), Command::FrameSkipCommand()}) {
        command->Run(Done("done"));
        EXPECT_FALSE(command->HasFinished());
        Step();
        EXPECT_TRUE(command->HasFinished());
    }
    // The frame skip has no work to note, so it adds just its "done".
    EXPECT_EQ(notes, (std::vector<std::string>{"late", "done", "done"}));
}

TEST_F(CommandTest, WaitsFollowGameTimeAndConditions) {
    Time::SetScale(0);
    Step();
    const CommandPtr wait = Command::WaitFor(2);
    wait->Run();
    // Three seconds pass for a wait of two, but at scale 0 none of them count as game time.
    Advance(3);
    EXPECT_TRUE(wait->IsRunning()) << "game time stands still";

    const CommandPtr holds = Command::WaitCondition([] { return true; });
    holds->Run();
    EXPECT_TRUE(holds->IsRunning()) << "the condition is first checked by the runner";
    Step();
    EXPECT_TRUE(holds->HasFinished());
}

TEST_F(CommandTest, ATweenCommandBuildsItsTweenWhenRunAndFinishesWithIt) {
    float value = 0;
    std::shared_ptr<Tween> built;
    // Makes a command that builds its tween on demand and leaves it in `built` for the test to
    // inspect. The end value is copied, but the other locals are captured by reference, so the
    // command must run while they exist.
    const auto tweenTo = [&](float end) {
        return Command::FromTweenFunction([&, end] {
            built = Tweens::To<float>(
                &owner, [&] { return value; }, [&](const float& v) { value = v; }, end, 0.5f);
            return built;
        });
    };
    const CommandPtr command = tweenTo(1);
    EXPECT_FALSE(built);
    command->Run();
    // The tween takes 0.5 seconds, so 0.3 is too early and 0.6 is past its end, where the value
    // must be exactly 1.
    Advance(0.3);
    EXPECT_TRUE(command->IsRunning());
    Advance(0.3);
    EXPECT_TRUE(command->HasFinished());
    EXPECT_EQ(value, 1);

    const CommandPtr killed = tweenTo(2);
    killed->Run();
    // A killed tween does not count as a finished one, so its command goes on running even after
    // the tween's time is up.
    built->Kill();
    Advance(1);
    EXPECT_TRUE(killed->IsRunning());
}

TEST_F(CommandTest, AResultCommandStoresAndAnnouncesTheResultBeforeFinishing) {
    // Keeps the callback that the action receives, so the test itself decides when the result
    // arrives.
    Callback<int> deliver;
    const auto command = Command::FromActionWithResultCallback<int>(
        {&owner, [&](Callback<int> result) { deliver = result; }},
        {&owner, [this](int value) { notes.push_back(fmt::format("result {}", value)); }});
    command->Finished.Subscribe(&owner, [this] { notes.push_back("finished"); });
    command->Run();
    EXPECT_TRUE(command->IsRunning());
    deliver(7);
    EXPECT_EQ(command->Result(), 7);
    EXPECT_EQ(notes, (std::vector<std::string>{"result 7", "finished"}));
}

TEST_F(CommandTest, ARoutineCommandFinishesWithItsRoutineUnlessTheRunnerGoes) {
    int steps = 0;
    const Ref<Runner> runner = Make<Runner>();
    const auto command = std::make_shared<RoutineCommand>(runner, TwoFrames(&steps));
    command->Run();
    // The routine runs up to its first await inside Run; two more frames take it past both awaits.
    EXPECT_EQ(steps, 1);
    Step(2);
    EXPECT_TRUE(command->HasFinished());

    const auto orphaned = std::make_shared<RoutineCommand>(runner, TwoFrames(&steps));
    orphaned->Run();
    // Deactivating the runner's object stops the routine before its end, so nothing tells the
    // command to finish.
    runner->GetObject().SetActive(false);
    Step(3);
    EXPECT_TRUE(orphaned->IsRunning());
}

TEST_F(CommandTest, ARoutineCommandOnARunnerKeptAcrossScenesFinishesAfterASceneLoad) {
    int steps = 0;
    const Ref<Runner> runner = Make<Runner>();
    // Lets the runner outlive the load below, which comes while the routine is still at its first
    // await.
    runner->GetObject().KeepAcrossScenes();
    std::make_shared<RoutineCommand>(runner, TwoFrames(&steps))->Run(Done("done"));
    LoadScene();
    Step(2);
    EXPECT_EQ(notes, std::vector<std::string>{"done"});
}

TEST_F(CommandTest, AnErrorInAChildsWorkReachesTheCallerAndLeavesTheStateAsItWas) {
    const CommandPtr failing = Command::FromInstantAction({&owner, [] { throw InvalidOperationError("jammed"); }});
    const CommandPtr sequence = Command::Sequence({Noting("a"), failing, Noting("b")});
    // The exception passes through the failing child and the sequence. Nothing is rolled back:
    // both stay running, "b" does not start and "done" is not called.
    EXPECT_THROW(sequence->Run(Done("done")), InvalidOperationError);
    EXPECT_EQ(notes, std::vector<std::string>{"a"});
    EXPECT_TRUE(sequence->IsRunning());
    EXPECT_TRUE(failing->IsRunning());
}

TEST_F(CommandTest, NobodyNeedsToHoldARunningCommandButASceneLoadDropsIt) {
    // Watches the command without keeping it alive. Once the inner block ends, the test owns
    // neither the wait nor the sequence, so running them has to keep them alive.
    std::weak_ptr<Command> held;
    {
        const CommandPtr wait = Command::WaitFor(0.5f);
        held = wait;
        Command::Sequence({wait, Noting("after")})->Run(Done("sequence"));
    }
    Advance(0.6);
    EXPECT_EQ(notes, (std::vector<std::string>{"after", "sequence"}));
    // Finishing must release the command too; a leftover reference would keep it here.
    EXPECT_TRUE(held.expired());

    {
        const CommandPtr wait = Command::WaitFor(0.5f);
        held = wait;
        Command::Sequence({wait, Noting("never")})->Run();
    }
    LoadScene();
    // The load itself frees the waiting command, before any more time passes. The last note below
    // is still the one from the first block.
    EXPECT_TRUE(held.expired());
    Advance(1);
    EXPECT_EQ(notes.back(), "sequence");
}

} // namespace Velmora
