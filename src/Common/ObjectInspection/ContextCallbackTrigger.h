#pragma once

#include "Engine/Core/Component.h"

namespace Velmora::Common {

class Blackboard;
class BlackboardComponent;

/// What a callback trigger is fired with: the inspected thing, who inspected it, and the source's own board.
class CallbackContext {
public:
    /// The key a trigger sets in the source's board to mark its interaction done.
    static constexpr std::string_view CompletedKey = "completed";

    CallbackContext(Ref<SceneObject> source, Ref<SceneObject> target, Ref<BlackboardComponent> sourceBlackboard = {});

    Ref<SceneObject> source;
    Ref<SceneObject> target;

    /// The source's own board, found on first use; none when the source has no board component.
    Blackboard* SourceBlackboard();
    /// Sets "completed" in the source's board; nothing without one.
    void MarkCompleted();

private:
    Ref<BlackboardComponent> sourceBlackboardCache_;
};

/// A small action that scene authors choose per entry: it does its work with a context and calls back when done.
/// Rewards, heals, portals and choices are such actions.
class ContextCallbackTrigger : public Object {
public:
    virtual void Fire(CallbackContext& context, Callback<> callback) = 0;

private:
    VELMORA_DESCRIBED;
};

/// Calls back `extraWait` game seconds after `Raise`, or at once when it is 0.
class WaitingCallbackTrigger : public ContextCallbackTrigger {
public:
    float extraWait = 0;

    void Fire(CallbackContext& context, Callback<> callback) final;

protected:
    virtual void Raise() = 0;

private:
    VELMORA_DESCRIBED;
};

/// Raises a wired event.
class InstantEngineEventCallbackTrigger : public WaitingCallbackTrigger {
public:
    Event<> onTrigger;

private:
    VELMORA_DESCRIBED;
    void Raise() override { onTrigger.Invoke(); }
};

/// Runs a callback given in code.
class ManualCallbackTrigger : public WaitingCallbackTrigger {
public:
    ManualCallbackTrigger() = default;
    ManualCallbackTrigger(Callback<> action, float wait) : onTrigger(std::move(action)) { extraWait = wait; }

    Callback<> onTrigger;

private:
    void Raise() override { onTrigger(); }
};

} // namespace Velmora::Common
