#pragma once

#include "Common/Timers/Stopwatch.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "RilletTools/StateMachines/StateMachine.h"

#include <memory>

namespace Velmora::Common {

/// The framework's state machine: the tool library's machine, run with the framework's states. A transition ends the
/// old state (while it is still current), makes the new one current, binds it and begins it; a state that leaves
/// inside its Begin nests a second transition in the first. Begin starts, or restarts, in a new DefaultState, and the
/// current state ends even if it is final.
///
///     class ControlMachine : public StateMachine<PlayerController*, ControlState> {
///         std::shared_ptr<ControlState> DefaultState() override { return std::make_shared<FreeMoveState>(); }
///     };
///     machine.Begin(&controller);
///
/// States are shared: call into the current one through a copy (`auto state = machine.CurrentState();`), so that it
/// may leave and still run on to its last line. The machine must not move once begun.
template <class TContext, class TState>
class StateMachine : public RilletTools::StateMachine<TContext, TState> {};

/// What a framework state sees of its machine: the tool library's interface, which both machines implement.
template <class TContext, class TState>
using IStateMachine = RilletTools::IStateMachine<TContext, TState>;

/// A state of the framework's machine. It measures its time in game time, and a final state refuses to be left.
///
///     class DashState : public ControlState {
///         void Begin() override { Context()->StartDash(); }
///         void Tick() { if (TimeInState() > DashSeconds) ExitTo(std::make_shared<FreeMoveState>()); }
///     };
template <class TContext, class TState>
class State : public SharedObject {
public:
    using Machine = IStateMachine<TContext, TState>;

    const TContext& Context() const { return Owner().Context(); }
    /// This very object is its machine's current state.
    bool IsActive() const {
        const Machine* machine = link_ ? *link_ : nullptr;
        return machine && machine->CurrentState().get() == this;
    }
    /// Seconds of game time since it was entered, frozen once it ended.
    float TimeInState() const { return timer_.ElapsedSeconds(); }
    std::string DebugName() const { return TypeName(); }
    virtual bool IsFinal() const { return false; }

    /// Leaves for `next`, unless this state is final or no longer current; both are reported and ignored.
    void ExitTo(std::shared_ptr<TState> next) {
        if (IsFinal()) {
            Log::Warning("Trying to Exit a final state. This is not allowed. Ignoring it");
            return;
        }
        Machine& machine = Owner();
        if (machine.CurrentState().get() == this) {
            machine.ExitTo(std::move(next));
            return;
        }
        Log::Warning("Tried to move to state {} from {}, but had already changed to {}", next->DebugName(), DebugName(),
                     machine.CurrentState()->DebugName());
    }

protected:
    virtual void Begin() {}
    virtual void End() {}

    Machine& Owner() const {
        Machine* machine = link_ ? *link_ : nullptr;
        if (!machine)
            throw InvalidOperationError("{} is on no running state machine", DebugName());
        return *machine;
    }

private:
    friend class RilletTools::StateMachine<TContext, TState>;

    void Enter(const std::shared_ptr<Machine*>& link) {
        const auto pin = Pin();
        link_ = link;
        timer_ = Stopwatch::CreateAndStart();
        Begin();
    }
    void Leave() {
        const auto pin = Pin();
        timer_.Pause();
        End();
    }

    std::shared_ptr<Machine*> link_;
    Stopwatch timer_;
};

} // namespace Velmora::Common
