#pragma once

#include "Engine/BehaviourTrees/Node.h"

#include <functional>

namespace Velmora {

/// Calls a function, or nothing, and succeeds at once.
class Action : public Task {
public:
    explicit Action(std::function<void()> action = {}) : Task("Action"), action_(std::move(action)) {}

protected:
    void DoStart() override;
    void DoStop() override { Stopped(false); }

private:
    std::function<void()> action_;
};

/// Succeeds after some seconds of its clock; stopped before, it fails.
class Wait : public Task {
public:
    explicit Wait(float seconds) : Task("Wait"), seconds_(seconds) {}

protected:
    void DoStart() override;
    void DoStop() override;

private:
    void Elapsed() { Stopped(true); }

    float seconds_;
};

} // namespace Velmora
