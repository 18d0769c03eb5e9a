#pragma once

#include "Engine/BehaviourTrees/Node.h"

#include <functional>

namespace Velmora {

/// What a Condition does when its condition changes while it watches.
enum class Stops {
    /// Nothing: the condition is asked only when the node starts.
    None,
    /// While its child runs, the condition turning false stops the child.
    Self,
    /// While it is not running, the condition turning true asks the composite above (through any decorators) to stop
    /// its running child of lower priority and to go on with this one. It watches from its first start until that
    /// composite ends, and never stops its own child.
    LowerPriorityImmediateRestart,
};

/// Runs its child only while a condition holds, and fails at once when it does not. The condition is asked when the
/// node starts and, while it watches, on every clock update.
class Condition : public Decorator {
public:
    Condition(std::function<bool()> condition, Stops stops, std::shared_ptr<Node> child);
    /// A condition on the tree's blackboard.
    Condition(std::function<bool(const Blackboard&)> condition, Stops stops, std::shared_ptr<Node> child);

    void ParentCompositeStopped(Composite& composite) override;

protected:
    void DoStart() override;
    void DoChildStopped(Node& child, bool success) override;

private:
    void Watch();
    void StopWatching();
    void Evaluate();

    std::function<bool()> condition_;
    Stops stops_;
    bool watching_ = false;
};

/// Calls one function before its child starts and another, with the child's result, after the child has ended and
/// before it reports.
class Observer : public Decorator {
public:
    Observer(std::function<void()> onStart, std::function<void(bool success)> onStop, std::shared_ptr<Node> child);

protected:
    void DoStart() override;
    void DoChildStopped(Node& child, bool success) override;

private:
    std::function<void()> onStart_;
    std::function<void(bool)> onStop_;
};

/// Succeeds however its child ends, also when it was stopped.
class Succeeder : public Decorator {
public:
    explicit Succeeder(std::shared_ptr<Node> child) : Decorator("Succeeder", std::move(child)) {}

protected:
    void DoChildStopped(Node&, bool) override { Stopped(true); }
};

/// Waits until a condition holds, asking it at the start and on every clock update, then runs its child and ends as
/// the child does. Stopped while it waits, it fails.
class WaitForCondition : public Decorator {
public:
    WaitForCondition(std::function<bool()> condition, std::shared_ptr<Node> child);
    WaitForCondition(std::function<bool(const Blackboard&)> condition, std::shared_ptr<Node> child);

protected:
    void DoStart() override;
    void DoStop() override;

private:
    void Check();

    std::function<bool()> condition_;
};

} // namespace Velmora
