/*
 * Sequence and Selector run one child at a time, by index, while Parallel starts them all and
 * counts their results. DoStop passes a stop on to the children, and the node reports through
 * Stopped once they have reported to DoChildStopped. A child may report from within its own Start
 * or Stop, so state is updated before those calls.
 */
#include "Engine/BehaviourTrees/Composites.h"

#include "Engine/Core/Errors.h"

namespace Velmora {

void Sequence::DoStart() {
    current_ = 0;
    if (Children().empty())
        Stopped(true);
    else
        Children().front()->Start();
}

void Sequence::DoStop() {
    Children()[current_]->Stop();
}

void Sequence::DoChildStopped(Node&, bool success) {
    if (success)
        StartNext();
    else
        Stopped(false);
}

void Sequence::StartNext() {
    // A child may still succeed after a stop was requested; no further child may start then.
    if (IsStopRequested())
        Stopped(false);
    else if (++current_ < Children().size())
        Children()[current_]->Start();
    else
        Stopped(true);
}

void Selector::DoStart() {
    current_ = 0;
    resumeAt_.reset();
    if (Children().empty())
        Stopped(false);
    else
        Children().front()->Start();
}

void Selector::DoStop() {
    Children()[current_]->Stop();
}

void Selector::DoChildStopped(Node&, bool success) {
    if (resumeAt_) {
        // The child was stopped to make way for a higher priority: its result decides nothing.
        current_ = *std::exchange(resumeAt_, std::nullopt) - 1;
        // StartNext increments first, which undoes the minus one: 0 wraps to the largest size_t
        // and back to 0, while Children().size() ends past the last child and fails.
        StartNext();
    } else if (success) {
        Stopped(true);
    } else {
        StartNext();
    }
}

void Selector::StartNext() {
    if (IsStopRequested())
        Stopped(false);
    else if (++current_ < Children().size())
        Children()[current_]->Start();
    else
        Stopped(false);
}

void Selector::StopLowerPriorityChildrenForChild(Node& child, bool immediateRestart) {
    const int index = IndexOf(child);
    if (index < 0)
        throw ArgumentError("{} is no child of {}", child.Name(), Name());
    const auto priority = static_cast<std::size_t>(index);
    // Only a later child that is active gives way: with current_ at 2, a call for child 1 stops
    // it, one for child 2 does nothing. A child already stopping is left alone, so resumeAt_ is
    // not overwritten.
    if (GetState() != State::Active || current_ <= priority || Children()[current_]->GetState() != State::Active)
        return;
    resumeAt_ = immediateRestart ? priority : Children().size();
    Children()[current_]->Stop();
}

Parallel::Parallel(Policy success, Policy failure, Nodes children)
    : Composite("Parallel", std::move(children)), successPolicy_(success), failurePolicy_(failure) {}

void Parallel::DoStart() {
    started_ = running_ = succeeded_ = failed_ = 0;
    result_.reset();
    // A child that ends at once may end this node and get it started anew inside the loop; the
    // changed number tells the older call to leave the new run's counts alone.
    const std::uint64_t run = ++run_;
    // A child may end at once, and decide, or end the whole tree; then no further child starts.
    for (const auto& child : Children()) {
        if (run != run_ || result_ || IsStopRequested() || !IsRunning())
            return;
        ++started_;
        ++running_;
        child->Start();
    }
    if (run == run_)
        FinishWhenDone();
}

void Parallel::DoStop() {
    if (!result_)
        Decide(false);
    FinishWhenDone();
}

void Parallel::DoChildStopped(Node&, bool success) {
    --running_;
    ++(success ? succeeded_ : failed_);
    if (!result_) {
        const std::size_t count = Children().size();
        if (success && (successPolicy_ == Policy::One || succeeded_ == count))
            Decide(true);
        else if (!success && (failurePolicy_ == Policy::One || failed_ == count))
            Decide(false);
    }
    FinishWhenDone();
}

void Parallel::Decide(bool success) {
    // Set before the stops, so that the children's reports do not decide again.
    result_ = success;
    for (std::size_t i = 0; i < started_; ++i)
        Children()[i]->Stop();
}

void Parallel::FinishWhenDone() {
    // While undecided, it also waits until every child has started: if the first of three ends at
    // once, running_ is 0 but started_ is only 1.
    if (!IsRunning() || running_ > 0 || (!result_ && started_ < Children().size()))
        return;
    // With no children nothing has failed, so it succeeds.
    Stopped(result_.value_or(failed_ == 0));
}

} // namespace Velmora
