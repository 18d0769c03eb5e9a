/*
 * Wraps each request in a coroutine that awaits a delay, a frame or a condition and then calls
 * back, and starts it on the runner that RunnerOrShared picks. Routine alone hands its coroutine
 * back unstarted.
 */
#include "RilletTools/Common/Wait.h"

#include "Engine/Content/Type.h"
#include "RilletTools/Common/MonoWaitHandler.h"

namespace Velmora::RilletTools::Wait {

namespace {

Owner RunnerOrShared(const Ref<MonoBehaviour>& runner) {
    // Separates a runner that was left out from one that is gone: only the former falls back to
    // the shared handler.
    if (runner.IsAbsent())
        return MonoWaitHandler::Instance();
    return runner;
}

// The callback comes by value so that it lives in the coroutine's frame; a reference could dangle
// once the caller has returned.
Velmora::Routine SecondsThenDo(float time, bool unscaledTime, Callback<> callback) {
    if (unscaledTime)
        co_await RealSeconds(time);
    else
        co_await Seconds(time);
    callback();
}

Velmora::Routine FrameThenDo(Callback<> callback) {
    co_await NextFrame();
    callback();
}

Velmora::Routine UntilDo(std::function<bool()> condition, Callback<> callback) {
    co_await Until(std::move(condition));
    callback();
}

} // namespace

void ForSecondsThenDo(float time, Callback<> callback, Ref<MonoBehaviour> runner, bool unscaledTime) {
    StartRoutine(RunnerOrShared(runner), SecondsThenDo(time, unscaledTime, std::move(callback)));
}

void OneFrameThenDo(Callback<> callback) {
    // The empty runner selects the two-argument overload; without it this function would call
    // itself.
    OneFrameThenDo(std::move(callback), {});
}

RoutineHandle OneFrameThenDo(Callback<> callback, Ref<MonoBehaviour> runner) {
    return StartRoutine(RunnerOrShared(runner), FrameThenDo(std::move(callback)));
}

void UntilThenDo(std::function<bool()> condition, Callback<> callback, Ref<MonoBehaviour> runner) {
    StartRoutine(RunnerOrShared(runner), UntilDo(std::move(condition), std::move(callback)));
}

Velmora::Routine Routine(float time, Callback<> action) {
    return SecondsThenDo(time, false, std::move(action));
}

} // namespace Velmora::RilletTools::Wait

namespace Velmora {
using RilletTools::MonoWaitHandler;
VELMORA_TYPE(MonoWaitHandler, MonoBehaviour) {}
} // namespace Velmora
