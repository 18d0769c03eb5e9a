#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Core/Recycler.h"

#include <coroutine>
#include <exception>
#include <utility>

namespace Velmora {

namespace Detail {
struct RunningRoutine;
}

/// Work that spans frames, written as a coroutine:
///
///     Routine Door::Slam(float delay) {
///         co_await Seconds(delay);
///         co_await Shake();          // another Routine; its exceptions arrive here
///     }
///
/// It does nothing until it is started or awaited. Take parameters by value, and never make a capturing lambda a
/// coroutine. Inside a co_await expression a lambda may capture only `this`, references and numbers: GCC 12 destroys
/// other captures twice there, so give such a wait a name first.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct promise_type {
        Detail::RunningRoutine* running = nullptr;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        // Routines start and end all the time; their frames are recycled.
        static void* operator new(std::size_t size) { return Recycler::Take(size); }
        static void operator delete(void* frame, std::size_t size) noexcept { Recycler::Give(frame, size); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(coroutine_, other.coroutine_);
        return *this;
    }
    ~Routine();

    explicit operator bool() const { return static_cast<bool>(coroutine_); }

    bool await_ready() const { return !coroutine_; }
    void await_suspend(Coroutine caller);
    void await_resume() const;

private:
    friend struct Detail::RunningRoutine;
    explicit Routine(Coroutine coroutine) : coroutine_(coroutine) {}

    Coroutine coroutine_;
};

/// Base of the things that a routine can wait for.
class Yield {
public:
    enum class Moment { Frame, EndOfFrame, PhysicsStep };

    virtual ~Yield() = default;
    virtual Moment When() const { return Moment::Frame; }
    /// Asked at each such moment; for Moment::Frame from the next frame on.
    virtual bool IsOver() { return true; }

    bool await_ready() const { return false; }
    void await_suspend(Routine::Coroutine routine);
    void await_resume() const {}
};

class NextFrame : public Yield {};

/// After this frame's LateUpdate and destruction, before it is drawn.
class EndOfFrame : public Yield {
    Moment When() const override { return Moment::EndOfFrame; }
};

class NextPhysicsStep : public Yield {
    Moment When() const override { return Moment::PhysicsStep; }
};

/// Game time; at least one frame.
class Seconds : public Yield {
public:
    explicit Seconds(float seconds);
    bool IsOver() override;

private:
    double end_;
};

/// Real time; at least one frame.
class RealSeconds : public Yield {
public:
    explicit RealSeconds(float seconds);
    bool IsOver() override;

private:
    double end_;
};

/// The first later frame in which the condition holds.
class Until : public Yield {
public:
    explicit Until(std::function<bool()> condition) : condition_(std::move(condition)) {}
    bool IsOver() override { return condition_(); }

private:
    std::function<bool()> condition_;
};

class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Detail::RunningRoutine> running) : running_(std::move(running)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<Detail::RunningRoutine> running_;
};

/// Runs `routine` up to its first wait, and from then on for as long as `owner` lives. An exception ends it and is
/// logged. A component's routines also end when its object is deactivated (but not when it is merely disabled);
/// nothing starts for an owner that is gone or on an inactive object.
RoutineHandle StartRoutine(Owner owner, Routine routine);
void StopRoutines(Owner owner);

} // namespace Velmora
