#pragma once

#include "Engine/BehaviourTrees/Blackboard.h"
#include "Engine/BehaviourTrees/Clock.h"
#include "Engine/Core/Object.h"

// Behaviour trees. A tree is made of nodes held by shared_ptr (make them with std::make_shared), under a Root that
// binds it to a blackboard and a clock:
//
//     auto attack = std::make_shared<Sequence>(Nodes{std::make_shared<Wait>(0.5f),
//                                                    std::make_shared<Action>([this] { Hit(); })});
//     root_ = std::make_shared<Root>(blackboard_, Clock::Shared(), attack);
//     root_->Start();
//
// The tree lives for as long as its owner holds the root; the clock only calls nodes that are still there.
//
// A node is started by its parent, may be asked to stop, and reports its end once, with success or failure, to its
// parent: at once or on a later clock update. Everything happens inside those calls, and may re-enter: a task may end
// the whole tree from its own start. A node that is asked to stop must still report, and a composite that is
// stopping starts no further child, whatever its running child reports.
//
// The game extends Task (a leaf), Decorator (one child) and Composite (several).

namespace Velmora {

class Composite;
class Container;
class Root;

class Node : public SharedObject {
public:
    enum class State { Inactive, Active, StopRequested };

    /// Without a name the node is named for its type.
    explicit Node(std::string name = {});
    Node(const Node&) = delete;

    std::string Name() const;
    std::string LogName() const override { return Name(); }
    State GetState() const { return state_; }
    /// Started and not yet ended, also while it is stopping.
    bool IsRunning() const { return state_ != State::Inactive; }
    bool IsStopRequested() const { return state_ == State::StopRequested; }

    /// Throws InvalidOperationError when it is running already.
    void Start();
    /// Asks a running node to end; it reports when it has. Does nothing to a node that is not running or stopping.
    void Stop();

    // These throw InvalidOperationError before the node's tree has started it.
    Blackboard& GetBlackboard() const;
    Clock& GetClock() const;
    /// Null for the root.
    std::shared_ptr<Container> Parent() const { return parent_.lock(); }

    /// The nearest composite above has ended: conditions that watch on its behalf stop watching.
    virtual void ParentCompositeStopped(Composite& composite);

protected:
    virtual void DoStart() = 0;
    /// Must lead to Stopped, now or later.
    virtual void DoStop() = 0;
    /// Reports the end to the parent. A report from a node that is not running is a mistake: it is logged and ignored.
    void Stopped(bool success);

private:
    friend class Container;
    friend class Root;

    /// Readies what the node needs before DoStart.
    virtual void Prepare() {}
    /// Runs after the node has ended and before its parent hears of it.
    virtual void AfterStopped(bool /*success*/) {}

    std::string name_;
    State state_ = State::Inactive;
    std::weak_ptr<Container> parent_;
    std::weak_ptr<Root> root_;
    std::shared_ptr<Blackboard> blackboard_;
    Clock* clock_ = nullptr;
};

using Nodes = std::vector<std::shared_ptr<Node>>;

/// A leaf that does the work.
class Task : public Node {
public:
    using Node::Node;
};

/// A node with children, which it hands its blackboard and clock when it starts.
class Container : public Node {
public:
    Container(std::string name, Nodes children);
    const Nodes& Children() const { return children_; }

protected:
    /// A child has ended.
    virtual void DoChildStopped(Node& child, bool success) = 0;

private:
    friend class Node;
    friend class Root;

    void Prepare() override;
    void ChildStopped(Node& child, bool success);

    Nodes children_;
};

/// A node with one child. By itself it starts the child, stops it, and ends as the child does.
class Decorator : public Container {
public:
    Decorator(std::string name, std::shared_ptr<Node> child);
    Node& Decorated() const { return *Children().front(); }

    void ParentCompositeStopped(Composite& composite) override;

protected:
    void DoStart() override { Decorated().Start(); }
    void DoStop() override { Decorated().Stop(); }
    void DoChildStopped(Node&, bool success) override { Stopped(success); }
};

/// A node with several children, which decides which run.
class Composite : public Container {
public:
    using Container::Container;

    /// Asked by a condition that watches for lower priorities, from under `child` with only decorators between:
    /// stops the running child that comes after `child` and, given `immediateRestart`, then goes on with `child`.
    /// Throws InvalidOperationError unless the composite has priorities.
    virtual void StopLowerPriorityChildrenForChild(Node& child, bool immediateRestart);

    /// The position of a child, or -1.
    int IndexOf(const Node& child) const;

private:
    void AfterStopped(bool success) override;
};

/// The top of a tree: it binds the tree to a blackboard and a clock, and raises Finished when the tree has ended.
class Root : public Decorator {
public:
    /// With `repeat`, a main node that ends by itself starts again on the next clock update.
    Root(std::shared_ptr<Blackboard> blackboard, Clock& clock, std::shared_ptr<Node> main, bool repeat = false);

    /// With whether the tree succeeded; a tree that was stopped fails unless its main node says otherwise.
    Event<bool> Finished;

protected:
    void DoStop() override;
    void DoChildStopped(Node& child, bool success) override;

private:
    void Prepare() override;
    void AfterStopped(bool success) override;
    void RestartMain();

    std::shared_ptr<Blackboard> blackboard_;
    Clock& clock_;
    bool repeat_;
};

} // namespace Velmora
