#pragma once

#include "Engine/Content/Described.h"
#include "VelmoraGame/PlayerLogic/ComboInput.h"
#include "VelmoraGame/PlayerLogic/States/PlayerActionStateMachine.h"

#include <memory>

// What caused one action selection, and what the nodes of that selection may reach.

namespace Velmora::Game {

class IActionPlayer;
class PlayerActionsController;
class PlayerActionNodeBase;

struct ActionTriggerEvent {
    virtual ~ActionTriggerEvent() = default;
};

/// A buffered press, release or hold.
struct InputTriggerEvent : ActionTriggerEvent {
    ComboInput input;
    explicit InputTriggerEvent(ComboInput offered) : input(std::move(offered)) {}
};

/// A charge was let go.
struct ReleaseChargeEvent : ActionTriggerEvent {
    InputCommand input = InputCommand::Attack;
    float charge = 0;
    ReleaseChargeEvent(InputCommand command, float charged) : input(command), charge(charged) {}
};

/// The player became free after an action.
struct ActionFinishedEvent : ActionTriggerEvent {};

/// A direct input action was performed this frame.
struct DirectInputEvent : ActionTriggerEvent {
    /// The name of the input action that was performed.
    std::string action;
    explicit DirectInputEvent(std::string performed) : action(std::move(performed)) {}
};

/// One selection. The controller makes a fresh one for every event.
struct ActionContext {
    bool fromLink = false;
    std::shared_ptr<const ActionTriggerEvent> Event;
    /// The input's direction for a buffered input, else the movement input.
    Vec2 directionInput;
    IActionPlayer* player = nullptr;
    PlayerActionsController* actionsController = nullptr;
    /// Expires with the controller, which the player may replace while an action runs.
    std::weak_ptr<const void> controllerAlive;

    template <class T>
    const T* EventAs() const {
        return dynamic_cast<const T*>(Event.get());
    }
    /// The controller that made this selection still exists.
    bool ControllerAlive() const { return actionsController && !controllerAlive.expired(); }
    /// The controller's current action; null without one.
    PlayerActionNodeBase* activeAction() const;
};

struct IActionTrigger {
    virtual ~IActionTrigger() = default;
    virtual bool Check(const ActionContext& context) const = 0;
    virtual void OnTriggered(ActionContext& context) const = 0;
};

struct IActionCondition {
    virtual ~IActionCondition() = default;
    virtual bool Check(const ActionContext& context) const = 0;
    virtual void OnActionTriggered(ActionContext& context) const = 0;
};

struct IActionCost {
    virtual ~IActionCost() = default;
    virtual bool CanCollect(const ActionContext& context) = 0;
    virtual void Collect(ActionContext& context) = 0;
};

/// A trigger for one kind of event: it never passes for another kind.
template <class T>
class ActionTriggerBase : public IActionTrigger {
public:
    bool Check(const ActionContext& context) const final {
        const T* event = context.EventAs<T>();
        return event && Check(context, *event);
    }
    void OnTriggered(ActionContext& context) const final {
        if (const T* event = context.EventAs<T>())
            OnTriggered(context, *event);
    }

protected:
    virtual bool Check(const ActionContext& context, const T& event) const = 0;
    virtual void OnTriggered(ActionContext&, const T&) const {}
};

} // namespace Velmora::Game
