/*
 * Runs the life cycle shared by all nodes of a behaviour tree. Start readies a node and calls its
 * DoStart, Stop only requests an end, and Stopped makes the node inactive and tells its parent,
 * which decides what follows. Blackboard and clock travel down one level at a time, each container
 * binding its children as it starts. Root begins that chain and, when it repeats, restarts its
 * main node through a clock timer.
 */
#include "Engine/BehaviourTrees/Node.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"

namespace Velmora {

Node::Node(std::string name) : name_(std::move(name)) {}

std::string Node::Name() const {
    return name_.empty() ? TypeName() : name_;
}

void Node::Start() {
    if (state_ != State::Inactive)
        throw InvalidOperationError("{} was started while it was running", Name());
    const auto pin = Pin();
    // Runs while the node is still inactive, so a throw from here leaves it startable.
    Prepare();
    // Running before its hook runs, so that the hook may stop it or end the whole tree.
    state_ = State::Active;
    DoStart();
}

void Node::Stop() {
    if (state_ != State::Active)
        return;
    const auto pin = Pin();
    // Set before DoStop, which may report the end at once; a second Stop in the meantime returns
    // early.
    state_ = State::StopRequested;
    DoStop();
}

void Node::Stopped(bool success) {
    if (state_ == State::Inactive) {
        Log::Warning("{} reported its end while it was not running", Name());
        return;
    }
    const auto pin = Pin();
    // Inactive before anyone is told, so the parent may start this node again from within
    // ChildStopped. A second report for the same run meets the warning above.
    state_ = State::Inactive;
    AfterStopped(success);
    if (const auto parent = parent_.lock())
        parent->ChildStopped(*this, success);
}

Blackboard& Node::GetBlackboard() const {
    if (!blackboard_)
        throw InvalidOperationError("{} has no blackboard until its tree starts it", Name());
    return *blackboard_;
}

Clock& Node::GetClock() const {
    if (!clock_)
        throw InvalidOperationError("{} has no clock until its tree starts it", Name());
    return *clock_;
}

void Node::ParentCompositeStopped(Composite&) {}

Container::Container(std::string name, Nodes children) : Node(std::move(name)), children_(std::move(children)) {
    for (const auto& child : children_)
        if (!child)
            throw ArgumentError("{} was given an empty child", Name());
}

// Binds direct children only; deeper nodes are bound when their own container starts. The links
// are set anew at every start.
void Container::Prepare() {
    if (weak_from_this().expired())
        throw InvalidOperationError("{} must be made with std::make_shared", Name());
    const auto self = std::static_pointer_cast<Container>(shared_from_this());
    for (const auto& child : children_) {
        child->parent_ = self;
        child->root_ = root_;
        child->blackboard_ = blackboard_;
        child->clock_ = clock_;
    }
}

void Container::ChildStopped(Node& child, bool success) {
    const auto pin = Pin();
    DoChildStopped(child, success);
}

Decorator::Decorator(std::string name, std::shared_ptr<Node> child)
    : Container(std::move(name), Nodes{std::move(child)}) {}

void Decorator::ParentCompositeStopped(Composite& composite) {
    Decorated().ParentCompositeStopped(composite);
}

void Composite::StopLowerPriorityChildrenForChild(Node&, bool) {
    throw InvalidOperationError("{} has no priorities among its children", Name());
}

int Composite::IndexOf(const Node& child) const {
    for (std::size_t i = 0; i < Children().size(); ++i)
        if (Children()[i].get() == &child)
            return static_cast<int>(i);
    return -1;
}

// Tells every child, running or not: a condition that has already ended may still be watching on
// behalf of this composite, and this ends its subscription.
void Composite::AfterStopped(bool) {
    for (const auto& child : Children())
        child->ParentCompositeStopped(*this);
}

Root::Root(std::shared_ptr<Blackboard> blackboard, Clock& clock, std::shared_ptr<Node> main, bool repeat)
    : Decorator("Root", std::move(main)),
      blackboard_(blackboard ? std::move(blackboard) : std::make_shared<Blackboard>()), clock_(clock), repeat_(repeat) {
}

void Root::Prepare() {
    if (weak_from_this().expired())
        throw InvalidOperationError("A root must be made with std::make_shared");
    // Root has its own `blackboard_` and `clock_`, which hide the ones in Node; the qualified
    // names fill those that Container::Prepare hands to the children.
    Node::root_ = std::static_pointer_cast<Root>(shared_from_this());
    Node::blackboard_ = blackboard_;
    Node::clock_ = &clock_;
    Container::Prepare();
}

void Root::DoStop() {
    const Callback<> restart(this, &Root::RestartMain);
    // Between two runs of a repeating tree the main node is inactive and would ignore Stop, so the
    // root cancels the pending restart and reports the end itself.
    if (clock_.HasTimer(restart)) {
        clock_.RemoveTimer(restart);
        Stopped(false);
        return;
    }
    Decorated().Stop();
}

// The restart goes through a timer, as a direct one would recurse without end for a main node that
// ends within its own start. The root stays active in between.
void Root::DoChildStopped(Node&, bool success) {
    if (repeat_ && !IsStopRequested())
        clock_.AddTimer(0, 0, {this, &Root::RestartMain});
    else
        Stopped(success);
}

void Root::RestartMain() {
    Decorated().Start();
}

void Root::AfterStopped(bool success) {
    Finished.Invoke(success);
}

} // namespace Velmora
