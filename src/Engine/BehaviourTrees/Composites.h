#pragma once

#include "Engine/BehaviourTrees/Node.h"

#include <optional>

namespace Velmora {

/// Runs its children in order while they succeed; fails with the first that fails, succeeds when all have.
class Sequence : public Composite {
public:
    explicit Sequence(Nodes children) : Composite("Sequence", std::move(children)) {}

protected:
    void DoStart() override;
    void DoStop() override;
    void DoChildStopped(Node& child, bool success) override;

private:
    void StartNext();

    std::size_t current_ = 0;
};

/// Runs its children in order until one succeeds, and fails when all have failed. Earlier children have priority: a
/// condition below one may stop a later one (see Condition).
class Selector : public Composite {
public:
    explicit Selector(Nodes children) : Composite("Selector", std::move(children)) {}

    void StopLowerPriorityChildrenForChild(Node& child, bool immediateRestart) override;

protected:
    void DoStart() override;
    void DoStop() override;
    void DoChildStopped(Node& child, bool success) override;

private:
    void StartNext();

    std::size_t current_ = 0;
    /// Where to go on once the child stopped for a higher priority has reported; past the end to fail.
    std::optional<std::size_t> resumeAt_;
};

/// Runs all its children at once. It succeeds as soon as one child, or once all children, have succeeded, and fails
/// likewise; then it stops the children still running and reports when they have. When every child has ended and
/// neither rule was met, it succeeds if none failed. Stopped from outside, it fails.
class Parallel : public Composite {
public:
    enum class Policy { One, All };

    Parallel(Policy success, Policy failure, Nodes children);

protected:
    void DoStart() override;
    void DoStop() override;
    void DoChildStopped(Node& child, bool success) override;

private:
    void Decide(bool success);
    void FinishWhenDone();

    Policy successPolicy_;
    Policy failurePolicy_;
    std::size_t started_ = 0;
    std::size_t running_ = 0;
    std::size_t succeeded_ = 0;
    std::size_t failed_ = 0;
    std::optional<bool> result_;
    std::uint64_t run_ = 0;
};

} // namespace Velmora
