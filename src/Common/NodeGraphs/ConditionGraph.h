#pragma once

#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/NodeGraphs/ValueNodes.h"

// Condition graphs compute one bool from variables, constants, arithmetic and the clock. A start node links its
// "condition" port to a boolean node; boolean nodes combine and compare, number nodes feed the comparisons:
//
//     "start":  {"type": "ConditionGraphStartNode", "condition": "both"},
//     "both":   {"type": "LogicConditionNode", "operation": "And", "targets": ["open", "late"]},
//     "open":   {"type": "FlagVariableNode", "variable": "flags/gate-open"},
//     "late":   {"type": "FloatCompareNode", "operation": "GreaterThan", "a": "clock", "b": "noon"},
//     "clock":  {"type": "EngineTimeNode"},
//     "noon":   {"type": "FloatConstantNode", "value": 12}
//
// Nothing is cached: each evaluation reads the variables again (storing defaults), and every operand is evaluated.

namespace Velmora::Common {

class ConditionGraphStartNode : public GraphNode, public IContextProvider {
public:
    OutputPort condition{GenericConnection::Boolean};

    /// Set only during Evaluate.
    Object* Context() const override { return context_; }
    /// Throws InvalidOperationError when nothing is linked to "condition".
    bool Evaluate(Object* context);

private:
    Object* context_ = nullptr;
};

class ConditionGraphAsset : public NodeGraph {
public:
    ConditionGraphStartNode* StartNode() const { return startNode_; }
    /// Throws InvalidOperationError for a graph without a start node.
    bool Evaluate() const;

private:
    void OnLoaded() override;
    void Check(LoadContext& context) const override;

    ConditionGraphStartNode* startNode_ = nullptr;
};

class BooleanVariableNode : public BooleanNode {
public:
    bool invert = false;
    const BoolVariable* variable = nullptr;

    bool GetValue() const override;
};

class FlagVariableNode : public BooleanNode {
public:
    bool invert = false;
    const FlagVariable* variable = nullptr;

    bool GetValue() const override;
};

/// And or Or over the nodes linked to "targets" when the graph loaded.
class LogicConditionNode : public BooleanNode {
public:
    enum class Operation { And = 0, OR = 1 };

    OutputPort targets{GenericConnection::Boolean};
    Operation operation = Operation::And;

    /// Throws OutOfRangeError for another operation.
    bool GetValue() const override;

private:
    void Init() override;

    std::vector<BooleanNode*> nodes_;
};
VELMORA_ENUM(LogicConditionNode::Operation, And, OR);

/// Compares "a" with "b", taking values within MinTolerance as equal.
class FloatCompareNode : public BooleanNode {
public:
    enum class Comparison { GreaterThan = 0, GTorEqual = 1, LessThan = 2, LTOrEqual = 3, Equal = 4 };
    static constexpr float MinTolerance = 0.001f;

    OutputPort a{GenericConnection::Number};
    OutputPort b{GenericConnection::Number};
    Comparison operation = Comparison::GreaterThan;

    bool GetValue() const override;

private:
    void Init() override;

    FloatNodeBase* aValNode_ = nullptr;
    FloatNodeBase* bValNode_ = nullptr;
};
VELMORA_ENUM(FloatCompareNode::Comparison, GreaterThan, GTorEqual, LessThan, LTOrEqual, Equal);

class BlackboardVariableFloatNode : public FloatNodeBase {
public:
    const FloatVariable* variable = nullptr;

    float GetValue() const override;
};

class IntBlackboardVariableFloatNode : public FloatNodeBase {
public:
    const IntegerVariable* variable = nullptr;

    float GetValue() const override;
};

class FloatConstantNode : public FloatNodeBase {
public:
    float value = 0;

    float GetValue() const override { return value; }
};

/// Arithmetic on "a" and "b" in float; a division by zero gives an infinity or not-a-number.
class FloatOperationNode : public FloatNodeBase {
public:
    enum class Operation { Add = 0, Subtract = 1, Multiply = 2, Divide = 3, Power = 4 };

    OutputPort a{GenericConnection::Number};
    OutputPort b{GenericConnection::Number};
    Operation operation = Operation::Add;

    float GetValue() const override;

private:
    void Init() override;

    FloatNodeBase* aValNode_ = nullptr;
    FloatNodeBase* bValNode_ = nullptr;
};
VELMORA_ENUM(FloatOperationNode::Operation, Add, Subtract, Multiply, Divide, Power);

/// Game time in seconds, as of the start of the frame.
class EngineTimeNode : public FloatNodeBase {
public:
    float GetValue() const override;
};

} // namespace Velmora::Common
