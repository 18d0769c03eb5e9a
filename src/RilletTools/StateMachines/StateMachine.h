#pragma once

#include "Engine/Core/Errors.h"
#include "Engine/Core/Object.h"

#include <memory>

namespace Velmora::RilletTools {

template <class TContext, class TState>
class State;

/// What a state sees of its machine.
template <class TContext, class TState>
class IStateMachine {
public:
    virtual ~IStateMachine() = default;
    virtual const TContext& Context() const = 0;
    virtual const std::shared_ptr<TState>& CurrentState() const = 0;
    virtual void ExitTo(std::shared_ptr<TState> nextState) = 0;
};

/// The tool library's state machine, which the framework's machine runs on too: a transition ends the old state, makes
/// the new one current, binds it and begins it. Its states are bound through a friend `Enter(link)` and `Leave()`.
template <class TContext, class TState>
class StateMachine : public IStateMachine<TContext, TState> {
public:
    using Machine = IStateMachine<TContext, TState>;

    StateMachine() = default;
    StateMachine(const StateMachine&) = delete;
    StateMachine& operator=(const StateMachine&) = delete;
    ~StateMachine() override { *link_ = nullptr; }

    void Begin(TContext context) {
        context_ = std::move(context);
        ChangeState(DefaultState());
    }
    void ChangeState(std::shared_ptr<TState> next) {
        if (const std::shared_ptr<TState> previous = currentState_)
            previous->Leave();
        currentState_ = next;
        next->Enter(link_);
    }
    void ExitTo(std::shared_ptr<TState> nextState) override { ChangeState(std::move(nextState)); }

    const TContext& Context() const override { return context_; }
    const std::shared_ptr<TState>& CurrentState() const override { return currentState_; }

protected:
    virtual std::shared_ptr<TState> DefaultState() = 0;

private:
    TContext context_{};
    std::shared_ptr<TState> currentState_;
    std::shared_ptr<Machine*> link_ = std::make_shared<Machine*>(this);
};

/// The tool library's lighter state: no timers, no final states, and stale requests dropped without a word.
template <class TContext, class TState>
class State : public SharedObject {
public:
    using Machine = IStateMachine<TContext, TState>;

    const TContext& Context() const { return Owner().Context(); }
    /// Leaves for `next` when this state is current; otherwise does nothing.
    void ExitTo(std::shared_ptr<TState> next) {
        Machine& machine = Owner();
        if (machine.CurrentState().get() == this)
            machine.ExitTo(std::move(next));
    }

protected:
    virtual void Begin() {}
    virtual void End() {}

    Machine& Owner() const {
        Machine* machine = link_ ? *link_ : nullptr;
        if (!machine)
            throw InvalidOperationError("{} is on no running state machine", TypeName());
        return *machine;
    }

private:
    friend class StateMachine<TContext, TState>;

    void Enter(const std::shared_ptr<Machine*>& link) {
        const auto pin = Pin();
        link_ = link;
        Begin();
    }
    void Leave() {
        const auto pin = Pin();
        End();
    }

    std::shared_ptr<Machine*> link_;
};

} // namespace Velmora::RilletTools
