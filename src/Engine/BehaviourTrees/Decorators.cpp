/*
 * Wraps a child node in conditions and callbacks that decide when it starts, when it is stopped
 * and what its parent hears. Condition and WaitForCondition subscribe to clock updates to ask
 * their condition again. A child may end, or end the whole tree, before its Start returns, so
 * subscriptions are settled before the child is started.
 */
#include "Engine/BehaviourTrees/Decorators.h"

#include "Engine/Core/Errors.h"

namespace Velmora {

Condition::Condition(std::function<bool()> condition, Stops stops, std::shared_ptr<Node> child)
    : Decorator("Condition", std::move(child)), condition_(std::move(condition)), stops_(stops) {}

// The blackboard is looked up at each call, because the node has none until its tree starts it.
// Holding `this` in the lambda works because nodes cannot be copied.
Condition::Condition(std::function<bool(const Blackboard&)> condition, Stops stops, std::shared_ptr<Node> child)
    : Condition([this, condition = std::move(condition)] { return condition(GetBlackboard()); }, stops,
                std::move(child)) {}

void Condition::DoStart() {
    const bool holds = condition_();
    // Watching begins before the child starts: a child that ends at once runs DoChildStopped
    // inside Start, and a later Watch would leave an ended Self condition subscribed.
    if (stops_ == Stops::LowerPriorityImmediateRestart || (stops_ == Stops::Self && holds))
        Watch();
    if (holds)
        Decorated().Start();
    else
        Stopped(false);
}

void Condition::DoChildStopped(Node&, bool success) {
    if (stops_ != Stops::LowerPriorityImmediateRestart)
        StopWatching();
    Stopped(success);
}

void Condition::ParentCompositeStopped(Composite& composite) {
    StopWatching();
    Decorator::ParentCompositeStopped(composite);
}

void Condition::Watch() {
    // A lower-priority condition stays subscribed after it ends and may start again in that time;
    // the flag keeps it to one subscription.
    if (!watching_)
        GetClock().AddUpdateObserver({this, &Condition::Evaluate});
    watching_ = true;
}

void Condition::StopWatching() {
    if (watching_)
        GetClock().RemoveUpdateObserver({this, &Condition::Evaluate});
    watching_ = false;
}

void Condition::Evaluate() {
    const bool holds = condition_();
    // Stop only passes the request to the child. The child's report comes back through
    // DoChildStopped, which ends the watch.
    if (GetState() == State::Active && !holds && stops_ == Stops::Self) {
        Stop();
        return;
    }
    if (GetState() != State::Inactive || !holds || stops_ != Stops::LowerPriorityImmediateRestart)
        return;
    // The child of the nearest composite above that this node hangs from, through decorators only.
    std::shared_ptr<Node> branch = SharedAs<Node>();
    std::shared_ptr<Container> above = Parent();
    // With a composite over an Observer over this node, `branch` ends as the Observer, the child
    // the composite knows.
    while (above && !dynamic_cast<Composite*>(above.get())) {
        branch = above;
        above = above->Parent();
    }
    if (!above)
        throw InvalidOperationError("{} watches for lower priorities but stands under no composite", Name());
    static_cast<Composite&>(*above).StopLowerPriorityChildrenForChild(*branch, true);
}

Observer::Observer(std::function<void()> onStart, std::function<void(bool)> onStop, std::shared_ptr<Node> child)
    : Decorator("Observer", std::move(child)), onStart_(std::move(onStart)), onStop_(std::move(onStop)) {}

void Observer::DoStart() {
    if (onStart_)
        onStart_();
    // If onStart_ stopped this node, DoStop reached a child that was not running and nothing was
    // reported, so the end is reported here and onStop_ still runs.
    if (GetState() == State::Active)
        Decorated().Start();
    else if (IsStopRequested())
        DoChildStopped(Decorated(), false);
}

void Observer::DoChildStopped(Node&, bool success) {
    if (onStop_)
        onStop_(success);
    Stopped(success);
}

WaitForCondition::WaitForCondition(std::function<bool()> condition, std::shared_ptr<Node> child)
    : Decorator("WaitForCondition", std::move(child)), condition_(std::move(condition)) {}

WaitForCondition::WaitForCondition(std::function<bool(const Blackboard&)> condition, std::shared_ptr<Node> child)
    : WaitForCondition([this, condition = std::move(condition)] { return condition(GetBlackboard()); },
                       std::move(child)) {}

void WaitForCondition::DoStart() {
    if (condition_())
        Decorated().Start();
    else
        GetClock().AddUpdateObserver({this, &WaitForCondition::Check});
}

void WaitForCondition::DoStop() {
    // The subscription tells the two phases apart: while it exists the child has not started and
    // cannot report for this node.
    const Callback<> check(this, &WaitForCondition::Check);
    if (GetClock().HasUpdateObserver(check)) {
        GetClock().RemoveUpdateObserver(check);
        Stopped(false);
    } else {
        Decorated().Stop();
    }
}

void WaitForCondition::Check() {
    if (!condition_())
        return;
    // Unsubscribed first, or a stop from within the child's start would be taken for a stop while
    // waiting.
    GetClock().RemoveUpdateObserver({this, &WaitForCondition::Check});
    Decorated().Start();
}

} // namespace Velmora
