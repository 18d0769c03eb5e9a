#pragma once

#include "VelmoraGame/PlayerLogic/PlayerActions/Core/PlayerActionSetGraph.h"

// The triggers of the action graphs: which event starts an action.

namespace Velmora::Game {

/// Passes for a buffered input that matches the description; taking the action consumes the input.
class InputTrigger : public ActionTriggerBase<InputTriggerEvent> {
public:
    explicit InputTrigger(ComboInputDescription description) : inputTrigger(std::move(description)) {}
    ComboInputDescription inputTrigger;

protected:
    bool Check(const ActionContext& context, const InputTriggerEvent& event) const override;
    void OnTriggered(ActionContext& context, const InputTriggerEvent& event) const override;
};

class SimpleInputTriggerNode : public ActionTriggerNodeBase {
public:
    ComboInputDescription inputTrigger;

    std::shared_ptr<IActionTrigger> BuildTrigger() const override {
        return std::make_shared<InputTrigger>(inputTrigger);
    }

private:
    VELMORA_DESCRIBED;
};

/// Passes in the selection that follows the player becoming free after an action.
class AutomaticTriggerNode : public ActionTriggerNodeBase {
public:
    class Trigger : public ActionTriggerBase<ActionFinishedEvent> {
    protected:
        bool Check(const ActionContext&, const ActionFinishedEvent&) const override { return true; }
    };

    std::shared_ptr<IActionTrigger> BuildTrigger() const override { return std::make_shared<Trigger>(); }

private:
    VELMORA_DESCRIBED;
};

/// Passes when a charge of the command is let go at or past `requirement`.
class ReleaseChargeTriggerNode : public ActionTriggerNodeBase {
public:
    InputCommand input = InputCommand::Attack;
    float requirement = 1;

    class Trigger : public ActionTriggerBase<ReleaseChargeEvent> {
    public:
        Trigger(InputCommand command, float needed) : input(command), requirement(needed) {}
        InputCommand input;
        float requirement;

    protected:
        bool Check(const ActionContext&, const ReleaseChargeEvent& event) const override {
            return event.input == input && event.charge >= requirement;
        }
    };

    std::shared_ptr<IActionTrigger> BuildTrigger() const override {
        return std::make_shared<Trigger>(input, requirement);
    }

private:
    VELMORA_DESCRIBED;
};

/// A plain node with no fields.
class InputTriggerNode : public GraphNode {
private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game
