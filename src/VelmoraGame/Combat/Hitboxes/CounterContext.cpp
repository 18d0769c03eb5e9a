/*
 * Builds the possible outcomes of a counter attempt and announces its end. A partial counter
 * counts as succeeded but not as critical.
 */
#include "VelmoraGame/Combat/Hitboxes/CounterContext.h"

namespace Velmora::Game {

namespace {

std::shared_ptr<CounterContext> Make(bool succeeded, bool critical, bool partial) {
    auto context = std::make_shared<CounterContext>();
    context->succeeded = succeeded;
    context->critical = critical;
    context->partial = partial;
    return context;
}

} // namespace

std::shared_ptr<CounterContext> CounterContext::Common(bool critical) {
    return Make(true, critical, false);
}

std::shared_ptr<CounterContext> CounterContext::Partial() {
    return Make(true, false, true);
}

std::shared_ptr<CounterContext> CounterContext::Fail() {
    return Make(false, false, false);
}

// The flag is set before the event, so a listener that reads it already finds the counter
// finished.
void CounterContext::FinishCounter() {
    finished = true;
    OnCounterFinished.Invoke();
}

} // namespace Velmora::Game
