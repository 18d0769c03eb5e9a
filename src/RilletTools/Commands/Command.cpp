/*
 * Implements the life cycle of commands and the ways they combine. Run marks a command as running,
 * puts it in a shared list that keeps it alive, and calls OnRun; the work started there ends in
 * Finish, which takes it off the list and tells the listeners. Composites chain on this by passing
 * one of their own methods as the callback of a child's Run. Since a child may finish inside its
 * Run, these callbacks can arrive while the composite is still starting.
 */
#include "RilletTools/Commands/Command.h"

#include "Engine/Core/Engine.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Tweens/Tween.h"
#include "RilletTools/Common/Wait.h"

#include <unordered_map>

namespace Velmora::RilletTools {

namespace {

/// Holds every running command, since a command often has no holder but the callbacks it waits for. A scene load lets
/// go of them all, which also breaks the cycles between commands and their listeners.
class RunningCommands : public Object {
public:
    RunningCommands() { Scenes::Unloaded().Subscribe(this, &RunningCommands::Clear); }

    // A command that is already held keeps its single entry, so running it again does not hold it
    // twice.
    void Hold(CommandPtr command) { held_.emplace(command.get(), std::move(command)); }
    void Release(const Command& command) { held_.erase(&command); }

private:
    void Clear() {
        // Destroying a command may release another; let the map settle first.
        auto released = std::exchange(held_, {});
    }

    std::unordered_map<const Command*, CommandPtr> held_;
};

EngineLocal<RunningCommands> running;

// The routine holds its command, so that one on a runner kept across scenes still finishes after a scene load.
Routine RunThenFinish(Routine routine, CommandPtr command) {
    co_await routine;
    command->Finish();
}

} // namespace

void Command::Run(CommandAction callback) {
    // Besides proving that a shared_ptr owns the command, this keeps it alive until Run returns,
    // even if OnRun finishes it and the list lets go.
    const auto self = std::static_pointer_cast<Command>(weak_from_this().lock());
    if (!self)
        throw InvalidOperationError("A {} runs only when it is held by a shared_ptr", TypeName());
    if (callback)
        Finished.Subscribe(std::move(callback));
    state_ = State::Running;
    // Must come before OnRun: a command that finishes inside OnRun is released there, and holding
    // it afterwards would leave a finished command in the list.
    running->Hold(self);
    StartedRunning.Invoke(*this);
    OnRun();
}

void Command::Finish() {
    // Release may drop the last other reference, so this one keeps the command alive while its
    // listeners are called.
    const auto self = weak_from_this().lock();
    state_ = State::Finished;
    if (RunningCommands* commands = running.IfMade())
        commands->Release(*this);
    // Raised after the release, so a listener that runs the command again gets a fresh hold that
    // nothing here undoes.
    Finished.Invoke(*this);
}

CommandPtr Command::Empty() {
    return std::make_shared<EmptyCommand>();
}

CommandPtr Command::FromInstantAction(Callback<> action) {
    return std::make_shared<InstantActionCommand>(std::move(action));
}

CommandPtr Command::FromActionWithCallback(Callback<Callback<>> action) {
    return std::make_shared<ActionWithCallbackCommand>(std::move(action));
}

CommandPtr Command::FrameSkipCommand() {
    // The command owns the action, so the action lives exactly as long as the command can use it.
    auto command = std::make_shared<ActionWithCallbackCommand>(nullptr);
    command->action_ = {command.get(), [](Callback<> done) { Wait::OneFrameThenDo(std::move(done)); }};
    return command;
}

CommandPtr Command::WaitFor(float time) {
    return std::make_shared<WaitCommand>(time);
}

CommandPtr Command::WaitCondition(std::function<bool()> check) {
    return std::make_shared<ConditionWaitCommand>(std::move(check));
}

CommandPtr Command::FromTweenFunction(std::function<std::shared_ptr<Tween>()> build) {
    return std::make_shared<TweenCommand>(std::move(build));
}

CommandPtr Command::Sequence(std::vector<CommandPtr> commands) {
    return std::make_shared<SequenceCommand>(std::move(commands));
}

CommandPtr Command::Parallel(std::vector<CommandPtr> commands) {
    return std::make_shared<ParallelCommand>(std::move(commands));
}

CommandPtr Command::DelayedSequence(float time, std::vector<CommandPtr> commands) {
    // Wraps each command in its own wait. With a time of 0.5 and three commands, all three are due
    // at 0.5 s, not at 0.5, 1 and 1.5.
    for (CommandPtr& command : commands)
        command = command->WithDelay(time);
    return Parallel(std::move(commands));
}

CommandPtr Command::WithDelay(float time) {
    return std::make_shared<DelayedCommand>(time, std::static_pointer_cast<Command>(shared_from_this()));
}

CommandPtr Command::WithOneFrameDelay() {
    return std::make_shared<FrameDelayCommand>(std::static_pointer_cast<Command>(shared_from_this()));
}

void InstantActionCommand::OnRun() {
    action_();
    Finish();
}

void ActionWithCallbackCommand::OnRun() {
    action_(Callback<>(this, &Command::Finish));
}

void WaitCommand::OnRun() {
    Wait::ForSecondsThenDo(waitTime_, Callback<>(this, &Command::Finish));
}

void ConditionWaitCommand::OnRun() {
    Wait::UntilThenDo(check_, Callback<>(this, &Command::Finish));
}

void TweenCommand::OnRun() {
    build_()->OnComplete(Callback<>(this, &Command::Finish));
}

void RoutineCommand::OnRun() {
    // Moves the routine out of the command, so it can be started from here just once.
    StartRoutine(runner_, RunThenFinish(std::move(routine_), SharedAs<Command>()));
}

void SequenceCommand::RunNext() {
    if (currentChild_ < static_cast<int>(children_.size())) {
        // The index advances before the child runs, because a child that finishes inside Run
        // re-enters RunNext. With two instant children the calls nest: the first runs at index 0,
        // the second at 1, and at 2 the sequence finishes, all before the outer Run returns.
        const CommandPtr child = children_[static_cast<std::size_t>(currentChild_++)];
        child->Run(CommandAction(this, &SequenceCommand::RunNext));
        return;
    }
    Finish();
}

void ParallelCommand::OnRun() {
    for (const CommandPtr& child : std::vector<CommandPtr>(children_))
        child->Run(CommandAction(this, &ParallelCommand::OnChildFinished));
    // Needed for an empty list, where no child calls back: 0 finished equals 0 children, so it
    // finishes at once.
    Check();
}

void ParallelCommand::OnChildFinished() {
    ++finishedChildren_;
    Check();
}

void ParallelCommand::Check() {
    // The state test stops a second Finish: when the children all finish inside the loop, the last
    // callback has already ended the command before OnRun makes its own check.
    if (finishedChildren_ == static_cast<int>(children_.size()) && !HasFinished())
        Finish();
}

void DelayedCommand::OnRun() {
    Wait::ForSecondsThenDo(waitTime_, Callback<>(this, &DelayedCommand::RunWrapped));
}

void DelayedCommand::RunWrapped() {
    // The wrapper finishes when the wrapped command does, not when the wait is over.
    children_.front()->Run(CommandAction(this, &Command::Finish));
}

void FrameDelayCommand::OnRun() {
    Wait::OneFrameThenDo(Callback<>(this, &FrameDelayCommand::RunWrapped));
}

void FrameDelayCommand::RunWrapped() {
    // The constructor stores exactly one child, so front() is the wrapped command.
    children_.front()->Run(CommandAction(this, &Command::Finish));
}

} // namespace Velmora::RilletTools
