#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace Velmora {
class Tween;
}

namespace Velmora::RilletTools {

class Command;
template <class T>
class ResultCallbackCommand;
using CommandPtr = std::shared_ptr<Command>;
/// Called with the command that started or finished.
using CommandAction = Callback<Command&>;

/// One asynchronous step of a longer action: run once, perhaps over many frames, and announced when finished.
///
///     Command::Sequence({Command::WaitFor(0.5f),
///                        Command::FromInstantAction({this, [this] { door->Open(); }}),
///                        Command::FromActionWithCallback({this, [this](Callback<> done) { popup->Ask(done); }})})
///         ->Run({this, &Gate::OnOpened});
///
/// Commands are shared objects, made by the factories or with make_shared. A running command is kept alive by the
/// engine until it finishes or the scene unloads, so nobody needs to hold it; its waits live on the shared wait runner
/// and die with the scene too, after which it never finishes. A command that finishes inside its own run has called
/// its listeners before Run returns.
class Command : public SharedObject {
public:
    enum class State { Idle = 0, Running = 1, Finished = 2 };

    Command() = default;
    Command(const Command&) = delete;

    /// Adds `callback` to Finished, then starts. Running again runs OnRun again and adds another listener.
    void Run(CommandAction callback = {});
    /// Ends it and raises Finished; it does not look at the state, so ask HasFinished first where that matters.
    void Finish();

    State CurrentState() const { return state_; }
    bool HasStarted() const { return state_ != State::Idle; }
    bool IsRunning() const { return state_ == State::Running; }
    bool HasFinished() const { return state_ == State::Finished; }

    Event<Command&> StartedRunning;
    Event<Command&> Finished;

    static CommandPtr Empty();
    static CommandPtr FromInstantAction(Callback<> action);
    /// `action` is handed the command's Finish.
    static CommandPtr FromActionWithCallback(Callback<Callback<>> action);
    /// Finishes one frame after it runs.
    static CommandPtr FrameSkipCommand();
    /// Seconds of game time.
    static CommandPtr WaitFor(float time);
    /// Finishes at the first frame check at which `check` holds.
    static CommandPtr WaitCondition(std::function<bool()> check);
    /// Builds the tween when it runs, and finishes when the tween completes; a killed tween leaves it running.
    static CommandPtr FromTweenFunction(std::function<std::shared_ptr<Tween>()> build);
    /// One after another; an empty sequence finishes at once.
    static CommandPtr Sequence(std::vector<CommandPtr> commands);
    /// All at once, finishing once when the last has.
    static CommandPtr Parallel(std::vector<CommandPtr> commands);
    /// All start together after the one delay: not a chain.
    static CommandPtr DelayedSequence(float time, std::vector<CommandPtr> commands);

    /// `action` is handed a callback for the result; `onResult` hears it before Finished.
    template <class T>
    static std::shared_ptr<ResultCallbackCommand<T>> FromActionWithResultCallback(Callback<Callback<T>> action,
                                                                                  Callback<T> onResult = {});

    /// This command, after `time` seconds of game time.
    CommandPtr WithDelay(float time);
    /// This command, one frame later.
    CommandPtr WithOneFrameDelay();

protected:
    /// Starts the work, which ends with Finish.
    virtual void OnRun() = 0;

private:
    State state_ = State::Idle;
};

class EmptyCommand : public Command {
    void OnRun() override { Finish(); }
};

class InstantActionCommand : public Command {
public:
    explicit InstantActionCommand(Callback<> action) : action_(std::move(action)) {}

private:
    void OnRun() override;
    Callback<> action_;
};

class ActionWithCallbackCommand : public Command {
public:
    explicit ActionWithCallbackCommand(Callback<Callback<>> action) : action_(std::move(action)) {}

private:
    friend class Command;
    void OnRun() override;
    Callback<Callback<>> action_;
};

/// Hands its action a callback for the result: the result is stored, ResultArrived raised, and then it finishes.
template <class T>
class ResultCallbackCommand : public Command {
public:
    ResultCallbackCommand(Callback<Callback<T>> action, Callback<T> onResult) : action_(std::move(action)) {
        if (onResult)
            ResultArrived.Subscribe(std::move(onResult));
    }

    const T& Result() const { return result_; }
    Event<T> ResultArrived;

private:
    void OnRun() override {
        action_(Callback<T>(this, [this](T value) {
            result_ = value;
            ResultArrived.Invoke(std::move(value));
            Finish();
        }));
    }

    Callback<Callback<T>> action_;
    T result_{};
};

template <class T>
std::shared_ptr<ResultCallbackCommand<T>> Command::FromActionWithResultCallback(Callback<Callback<T>> action,
                                                                                Callback<T> onResult) {
    return std::make_shared<ResultCallbackCommand<T>>(std::move(action), std::move(onResult));
}

class WaitCommand : public Command {
public:
    explicit WaitCommand(float waitTime) : waitTime_(waitTime) {}

private:
    void OnRun() override;
    float waitTime_;
};

class ConditionWaitCommand : public Command {
public:
    explicit ConditionWaitCommand(std::function<bool()> check) : check_(std::move(check)) {}

private:
    void OnRun() override;
    std::function<bool()> check_;
};

class TweenCommand : public Command {
public:
    explicit TweenCommand(std::function<std::shared_ptr<Tween>()> build) : build_(std::move(build)) {}

private:
    void OnRun() override;
    std::function<std::shared_ptr<Tween>()> build_;
};

/// Runs `routine` to its end on `runner`, then finishes. If the runner is disabled or destroyed first, it never does.
class RoutineCommand : public Command {
public:
    RoutineCommand(Ref<MonoBehaviour> runner, Routine routine) : runner_(runner), routine_(std::move(routine)) {}

private:
    void OnRun() override;
    Ref<MonoBehaviour> runner_;
    Routine routine_;
};

/// The composites keep their own copy of the children.
class CompositeCommand : public Command {
public:
    explicit CompositeCommand(std::vector<CommandPtr> children) : children_(std::move(children)) {}
    const std::vector<CommandPtr>& Children() const { return children_; }

protected:
    std::vector<CommandPtr> children_;
};

class SequenceCommand : public CompositeCommand {
public:
    using CompositeCommand::CompositeCommand;

private:
    void OnRun() override { RunNext(); }
    void RunNext();
    int currentChild_ = 0;
};

class ParallelCommand : public CompositeCommand {
public:
    using CompositeCommand::CompositeCommand;

private:
    void OnRun() override;
    void OnChildFinished();
    void Check();
    int finishedChildren_ = 0;
};

class DelayedCommand : public CompositeCommand {
public:
    DelayedCommand(float waitTime, CommandPtr command) : CompositeCommand({std::move(command)}), waitTime_(waitTime) {}

private:
    void OnRun() override;
    void RunWrapped();
    float waitTime_;
};

class FrameDelayCommand : public CompositeCommand {
public:
    explicit FrameDelayCommand(CommandPtr command) : CompositeCommand({std::move(command)}) {}

private:
    void OnRun() override;
    void RunWrapped();
};

} // namespace Velmora::RilletTools
