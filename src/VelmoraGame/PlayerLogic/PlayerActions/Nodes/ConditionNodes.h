#pragma once

#include "Common/Blackboards/Condition.h"
#include "Common/NodeGraphs/ValueNodes.h"
#include "Common/Utils/LogicOps.h"
#include "VelmoraGame/PlayerLogic/PlayerActions/Core/PlayerActionSetGraph.h"

#include <set>

// The conditions of the action graphs. Each node but the logic node is itself the condition it generates, so one
// node serves every action that uses it.

namespace Velmora::Game {

/// A condition node that is its own condition and is told nothing when its action is taken.
class SelfConditionNode : public ConditionNodeBase, public IActionCondition {
public:
    IActionCondition* GenerateCondition() override { return this; }
    void OnActionTriggered(ActionContext&) const override {}

private:
    VELMORA_DESCRIBED;
};

class BlackboardConditionNode : public SelfConditionNode {
public:
    Common::Condition condition;
    bool Check(const ActionContext&) const override { return condition.PerformCheck(); }

private:
    VELMORA_DESCRIBED;
};

/// The body's inspector can inspect something.
class CanInspectConditionNode : public SelfConditionNode {
public:
    bool invert = false;
    bool Check(const ActionContext& context) const override;

private:
    VELMORA_DESCRIBED;
};

/// A bool of the actions controller's blackboard; false when never written.
class CheckActionBlackboardBool : public SelfConditionNode {
public:
    std::string varId = "blocked";
    bool invert = false;
    bool Check(const ActionContext& context) const override;

private:
    VELMORA_DESCRIBED;
};

/// The controller's combo value is at most `maxValue`.
class ComboValueCheckCondition : public SelfConditionNode {
public:
    float maxValue = 2;
    bool Check(const ActionContext& context) const override;

private:
    VELMORA_DESCRIBED;
};

/// The current action is none of `disabledNodes`.
class DisableSomeCancelsCondition : public SelfConditionNode {
public:
    std::vector<ConcreteActionNodeBase*> disabledNodes;
    bool Check(const ActionContext& context) const override;

private:
    VELMORA_DESCRIBED;
    void Init() override;
    std::set<const PlayerActionNodeBase*> map_;
};

/// The boolean node on `condition` gives true.
class GenericConditionNode : public SelfConditionNode {
public:
    OutputPort condition{Common::GenericConnection::Boolean};
    bool Check(const ActionContext& context) const override;

private:
    VELMORA_DESCRIBED;
    void Init() override;
    Common::BooleanNode* node_ = nullptr;
};

/// The stamina meter is not exhausted.
class HasStaminaCondition : public SelfConditionNode {
public:
    bool Check(const ActionContext& context) const override;

private:
    VELMORA_DESCRIBED;
};

/// The active tea slot can be used.
class HasTeaConditionNode : public SelfConditionNode {
public:
    bool Check(const ActionContext& context) const override;

private:
    VELMORA_DESCRIBED;
};

/// The hit list of the controller's blackboard is not empty.
class HasTrackedHitEnemies : public SelfConditionNode {
public:
    std::string varId = "hits";
    bool Check(const ActionContext& context) const override;

private:
    VELMORA_DESCRIBED;
};

/// Combines the conditions on `nodes`: And and Or evaluate every one; Not only the first and needs one. Its
/// condition is an object of its own, which tells every child when the action is taken.
class ActionLogicConditionNode : public ConditionNodeBase {
public:
    Common::LogicOps::Operation operation = Common::LogicOps::Operation::And;
    OutputPort nodes{PlayerActionSetGraph::Connections::Condition};

    IActionCondition* GenerateCondition() override;

private:
    VELMORA_DESCRIBED;
    std::vector<std::unique_ptr<IActionCondition>> generated_;
};

/// No current action, or the current action is one of `exceptions`.
class NoCancelCondition : public SelfConditionNode {
public:
    std::vector<ConcreteActionNodeBase*> exceptions;
    bool Check(const ActionContext& context) const override;

private:
    VELMORA_DESCRIBED;
    void Init() override;
    std::set<const PlayerActionNodeBase*> map_;
};

/// The sprint has lasted at least `requirement` seconds.
class SprintTimeCondition : public SelfConditionNode {
public:
    float requirement = 1;
    bool Check(const ActionContext& context) const override;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game
