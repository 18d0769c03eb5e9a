#pragma once

#include "Engine/Graphs/NodeGraph.h"
#include "VelmoraGame/PlayerLogic/PlayerActions/Core/ActionContext.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

// One set of player actions as a node graph: a root whose `next` lists the actions that may start from a free state,
// action nodes with a trigger, conditions, costs and a result, their `next` continuations, and links into other
// graphs. Nodes are shared by every player that uses the graph, so nothing here keeps per-use state.

namespace Velmora {
class Sprite;
}

namespace Velmora::Game {

class PlayerActionRootNode;
class ResultNodeBase;

class PlayerActionSetGraph : public NodeGraph {
public:
    /// The kinds of ports; an output links only to an input of its own kind.
    struct Connections {
        static constexpr const char* Action = "Action";
        static constexpr const char* Result = "Result";
        static constexpr const char* Trigger = "Trigger";
        static constexpr const char* Condition = "Condition";
        static constexpr const char* Cost = "Cost";
        static constexpr const char* Property = "Property";
        static constexpr const char* AttackBehaviour = "AttackBehaviour";
    };

    /// The persistent id that saves of unlocked action sets use.
    std::string _id;

    const std::string& Id() const { return _id; }
    /// The root node, added when the graph has none.
    PlayerActionRootNode& info();

private:
    VELMORA_DESCRIBED;
    void OnLoaded() override;
    /// An option that fires by itself needs a trigger: a link or custom-trigger node without one, and a special, are
    /// reached only as link targets. An options link needs an option.
    void Check(LoadContext& context) const override;

    PlayerActionRootNode* root_ = nullptr;
};

class PlayerActionNodeBase;

class PlayerActionRootNode : public GraphNode {
public:
    OutputPort next{PlayerActionSetGraph::Connections::Action};
    /// The nodes on `next`, in link order.
    std::vector<PlayerActionNodeBase*> Options;

private:
    VELMORA_DESCRIBED;
    void Init() override;
};

class PlayerActionNodeBase : public GraphNode {
public:
    InputPort previous{PlayerActionSetGraph::Connections::Action};
    OutputPort properties{PlayerActionSetGraph::Connections::Property};
    OutputPort conditions{PlayerActionSetGraph::Connections::Condition};
    /// Larger is tried first among starting options and link options.
    int priority = 10;
    /// Added to the controller's combo value when the node is triggered.
    float comboValue = 0;

    std::vector<IActionCondition*> Conditions;
    /// Null when the node has no trigger of its own.
    std::shared_ptr<IActionTrigger> Trigger;
    std::vector<PlayerActionNodeBase*> NextOptions;

    /// How many controllers have this node as their current action; raising or lowering it asks the editor to redraw.
    int ActiveCount() const { return activeCount_; }
    void ChangeActiveCount(int by);
    static bool EditorRepaint;

    virtual bool IsInstant(const ActionContext& context) const = 0;
    virtual bool HasType(ActionType type, const ActionContext& context) const = 0;
    /// May this node be taken now? A link's target is checked with `isLink`, which skips the trigger.
    virtual bool Check(const ActionContext& context, bool isLink) const = 0;
    /// Consumes the trigger, collects the costs and tells the conditions.
    virtual void RunTriggerEffects(ActionContext& context) const = 0;
    virtual class ConcreteActionNodeBase* GetConcreteNode(const ActionContext& context) = 0;
    virtual void Run(ActionContext& context) = 0;
    /// "name(TypeName)".
    virtual std::string GetPrettyName() const;

    /// Adds the combo value, then runs the trigger effects.
    void OnTriggered(ActionContext& context) const;
    /// The root of the node's graph; null when the graph has none.
    PlayerActionRootNode* actionSetInfo() const;
    PlayerActionSetGraph* ActionSet() const;
    int Priority() const { return priority; }
    /// The first property node of type T.
    template <class T>
    T* GetProperty() const;

protected:
    void Init() override;
    virtual std::vector<IActionCondition*> BuildInnateConditions() { return {}; }
    virtual std::vector<IActionCost*> BuildInnateCosts() { return {}; }
    virtual std::shared_ptr<IActionTrigger> BuildTrigger() = 0;
    /// True when every condition passes, in order, stopping at the first that fails.
    bool ConditionsPass(const ActionContext& context) const;
    void TellConditions(ActionContext& context) const;
    bool TriggerPasses(const ActionContext& context) const { return Trigger && Trigger->Check(context); }

private:
    VELMORA_DESCRIBED;
    int activeCount_ = 0;
};

class ConcreteActionNodeBase : public PlayerActionNodeBase {
public:
    OutputPort next{PlayerActionSetGraph::Connections::Action};
    OutputPort result{PlayerActionSetGraph::Connections::Result};
    OutputPort costs{PlayerActionSetGraph::Connections::Cost};
    ActionType actionType = ActionType::Dash;

    std::vector<IActionCost*> Costs;
    std::set<ActionType> types;

    bool IsInstant(const ActionContext& context) const override;
    bool HasType(ActionType type, const ActionContext&) const override { return types.contains(type); }
    bool Check(const ActionContext& context, bool isLink) const override;
    void RunTriggerEffects(ActionContext& context) const override;
    ConcreteActionNodeBase* GetConcreteNode(const ActionContext&) override { return this; }
    void Run(ActionContext& context) override;
    /// Throws InvalidOperationError when nothing is linked to `result`.
    ResultNodeBase& GetResult() const;

protected:
    void Init() override;

private:
    VELMORA_DESCRIBED;
    ResultNodeBase* result_ = nullptr;
};

/// A node that stands for another node.
class PlayerLinkNodeBase : public PlayerActionNodeBase {
public:
    OutputPort trigger{PlayerActionSetGraph::Connections::Trigger};

    virtual PlayerActionNodeBase* GetLinkTarget(const ActionContext& context) const = 0;

    bool IsInstant(const ActionContext&) const override { return true; }
    bool HasType(ActionType type, const ActionContext& context) const override;
    bool Check(const ActionContext& context, bool isLink) const override;
    void RunTriggerEffects(ActionContext& context) const override;
    ConcreteActionNodeBase* GetConcreteNode(const ActionContext& context) override;
    void Run(ActionContext& context) override;

protected:
    std::shared_ptr<IActionTrigger> BuildTrigger() override;

private:
    VELMORA_DESCRIBED;
};

class ResultNodeBase : public GraphNode {
public:
    InputPort result{PlayerActionSetGraph::Connections::Result};

    virtual bool IsInstant() const = 0;
    virtual void Run(ActionContext& context) const = 0;

private:
    VELMORA_DESCRIBED;
};

class ConditionNodeBase : public GraphNode {
public:
    InputPort parent{PlayerActionSetGraph::Connections::Condition};

    /// Most condition nodes are themselves their condition, shared by every action that uses them.
    virtual IActionCondition* GenerateCondition() = 0;

private:
    VELMORA_DESCRIBED;
};

class CostNodeBase : public GraphNode {
public:
    InputPort parent{PlayerActionSetGraph::Connections::Cost};

    virtual IActionCost* GenerateCost() = 0;

private:
    VELMORA_DESCRIBED;
};

class PropertyNodeBase : public GraphNode {
public:
    InputPort parent{PlayerActionSetGraph::Connections::Property};

private:
    VELMORA_DESCRIBED;
};

/// Adds a type to its action.
class ActionTypePropertyNode : public PropertyNodeBase {
public:
    ActionType type = ActionType::Dash;

private:
    VELMORA_DESCRIBED;
};

/// Gives an action a picture.
class ActionUIPropertyNode : public PropertyNodeBase {
public:
    const Sprite* sprite = nullptr;

private:
    VELMORA_DESCRIBED;
};

class ActionTriggerNodeBase : public GraphNode {
public:
    InputPort trigger{PlayerActionSetGraph::Connections::Trigger};

    virtual std::shared_ptr<IActionTrigger> BuildTrigger() const = 0;

private:
    VELMORA_DESCRIBED;
};

template <class T>
T* PlayerActionNodeBase::GetProperty() const {
    for (const GraphLink& link : properties.Links())
        if (auto* found = dynamic_cast<T*>(link.node))
            return found;
    return nullptr;
}

} // namespace Velmora::Game
