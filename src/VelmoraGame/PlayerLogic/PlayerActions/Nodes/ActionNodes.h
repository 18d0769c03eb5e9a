#pragma once

#include "Common/Blackboards/BlackboardVariable.h"
#include "Engine/Content/Asset.h"
#include "VelmoraGame/PlayerLogic/PlayerActions/Core/PlayerActionSetGraph.h"

// The action nodes that produce a result, and the link nodes that stand for other nodes.

namespace Velmora::Game {

/// Triggered by a button as its description says.
class SimplePlayerActionNode : public ConcreteActionNodeBase {
public:
    ComboInputDescription inputTrigger;

protected:
    std::shared_ptr<IActionTrigger> BuildTrigger() override;

private:
    VELMORA_DESCRIBED;
};

/// Triggered as the trigger node on `trigger` says; only reachable through links when none is linked.
class CustomTriggerActionNode : public ConcreteActionNodeBase {
public:
    OutputPort trigger{PlayerActionSetGraph::Connections::Trigger};

protected:
    std::shared_ptr<IActionTrigger> BuildTrigger() override;

private:
    VELMORA_DESCRIBED;
};

/// Triggered when the named input action was performed this frame.
class DirectInputActionNode : public ConcreteActionNodeBase {
public:
    std::string inputAction;

protected:
    std::shared_ptr<IActionTrigger> BuildTrigger() override;

private:
    VELMORA_DESCRIBED;
};

/// A special attack: never triggered by itself, only reached through a link to the equipped special.
class SpecialAttackActionNode : public ConcreteActionNodeBase {
public:
    std::string displayName;
    const Sprite* sprite = nullptr;

protected:
    std::shared_ptr<IActionTrigger> BuildTrigger() override { return nullptr; }

private:
    VELMORA_DESCRIBED;
};

/// The first of its options, by descending priority then link order, that may be taken now; the first of them when
/// none may.
class NodeOptionsLink : public PlayerLinkNodeBase {
public:
    OutputPort options{PlayerActionSetGraph::Connections::Action};

    PlayerActionNodeBase* GetLinkTarget(const ActionContext& context) const override;
    const std::vector<PlayerActionNodeBase*>& SortedOptions() const { return sorted_; }

protected:
    void Init() override;

private:
    VELMORA_DESCRIBED;
    std::vector<PlayerActionNodeBase*> sorted_;
};

/// Passes when the controller has the target's graph among its action sets.
class IsEnabledCondition : public IActionCondition {
public:
    explicit IsEnabledCondition(PlayerActionNodeBase* linked) : target(linked) {}
    PlayerActionNodeBase* target;

    bool Check(const ActionContext& context) const override;
    void OnActionTriggered(ActionContext&) const override {}
};

/// Stands for a node of any graph; fails while that node's graph is not enabled.
class ReferenceNodeLink : public PlayerLinkNodeBase {
public:
    PlayerActionNodeBase* target = nullptr;

    PlayerActionNodeBase* GetLinkTarget(const ActionContext&) const override { return target; }

protected:
    std::vector<IActionCondition*> BuildInnateConditions() override;

private:
    VELMORA_DESCRIBED;
    std::unique_ptr<IsEnabledCondition> enabled_;
};

/// Passes while the variable holds `target`.
struct PlayerActionNodeVariableCheck : Common::StatusCheck<PlayerActionNodeBase*> {
    PlayerActionNodeBase* target = nullptr;
    bool Perform(PlayerActionNodeBase* value) const override { return value == target; }
};

/// A blackboard variable that holds an action node standing for something the player equips, such as the current
/// special. No save can hold a node, so it belongs on a board that is never saved.
class PlayerActionNodeVariable
    : public Common::BlackboardVariableOf<PlayerActionNodeVariableCheck, PlayerActionNodeBase*> {
public:
    using Check = PlayerActionNodeVariableCheck;
    /// What a read gives before anything was stored.
    PlayerActionNodeBase* defaultValue = nullptr;

    PlayerActionNodeBase* Value() const { return TypedValue(); }
    void SetValue(PlayerActionNodeBase* node) const { SetTypedValue(node); }
    bool IsSaveable() const override { return false; }

private:
    PlayerActionNodeBase* TypedDefault() const override { return defaultValue; }
};

/// Stands for the node stored in a variable.
class VariableLinkNode : public PlayerLinkNodeBase {
public:
    const PlayerActionNodeVariable* target = nullptr;

    PlayerActionNodeBase* GetLinkTarget(const ActionContext&) const override {
        return target ? target->Value() : nullptr;
    }

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game
