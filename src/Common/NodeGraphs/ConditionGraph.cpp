/*
 * Evaluates a graph of nodes to one bool by pulling values from the start node down through its
 * links. Operator nodes look up their operands once, in Init, and call GetValue on them at each
 * evaluation. A missing link or variable, or an operation outside the enum, ends the evaluation
 * with an exception instead of a default value. The type descriptions at the end name the fields
 * that graph data sets.
 */
#include "Common/NodeGraphs/ConditionGraph.h"

#include "Common/NodeGraphs/NodeGraphExtensions.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Time.h"

#include <cmath>

namespace Velmora::Common {

namespace {

// Reports a missing link when the value is needed, naming the node and port. The typed lookup
// skips nodes of another type, so a port linked only to such nodes counts as unlinked too.
template <class T>
T& Linked(T* node, const GraphNode& owner, std::string_view port) {
    if (!node)
        throw InvalidOperationError("{}: nothing is linked to \"{}\"", owner.LogName(), port);
    return *node;
}

template <class Variable>
const Variable& Named(const Variable* variable, const GraphNode& owner) {
    if (!variable)
        throw InvalidOperationError("{} has no variable", owner.LogName());
    return *variable;
}

} // namespace

bool ConditionGraphStartNode::Evaluate(Object* context) {
    // Clears the context on every way out, also when a node throws, so that no pointer to the
    // caller's object stays behind.
    struct Clear {
        Object*& context;
        ~Clear() { context = nullptr; }
    } clear{context_};
    context_ = context;
    // Unlike the operands of the other nodes, this link is looked up at each evaluation.
    return Linked(NodeGraphExtensions::GetOutput<BooleanNode>(*this, "condition"), *this, "condition").GetValue();
}

void ConditionGraphAsset::OnLoaded() {
    startNode_ = NodeGraphExtensions::FindNode<ConditionGraphStartNode>(*this);
}

void ConditionGraphAsset::Check(LoadContext& context) const {
    // Searches the graph itself, so the result does not depend on OnLoaded having run before.
    if (!NodeGraphExtensions::FindNode<ConditionGraphStartNode>(*this))
        context.Report("a condition graph needs a ConditionGraphStartNode");
}

bool ConditionGraphAsset::Evaluate() const {
    if (!startNode_)
        throw InvalidOperationError("{} has no start node", LogName());
    // The asset has no context to offer, so Context() stays null during this evaluation.
    return startNode_->Evaluate(nullptr);
}

bool BooleanVariableNode::GetValue() const {
    // Comparing with invert flips the value when invert is set: true with invert gives false.
    return Named(variable, *this).Value() != invert;
}

bool FlagVariableNode::GetValue() const {
    return Named(variable, *this).IsUp() != invert;
}

void LogicConditionNode::Init() {
    nodes_ = NodeGraphExtensions::GetOutputsArray<BooleanNode>(*this, "targets");
}

bool LogicConditionNode::GetValue() const {
    // The neutral start value is also the answer without targets: true for And, false for OR.
    bool result = operation == Operation::And;
    for (const BooleanNode* node : nodes_) {
        // Read before the operation is applied, so a target that throws does so even when earlier
        // ones have settled the result.
        const bool value = node->GetValue();
        if (operation == Operation::And)
            result = result && value;
        else if (operation == Operation::OR)
            result = result || value;
    }
    if (operation != Operation::And && operation != Operation::OR)
        throw OutOfRangeError("There is no logic operation {}", static_cast<int>(operation));
    return result;
}

void FloatCompareNode::Init() {
    aValNode_ = NodeGraphExtensions::GetOutput<FloatNodeBase>(*this, "a");
    bValNode_ = NodeGraphExtensions::GetOutput<FloatNodeBase>(*this, "b");
}

bool FloatCompareNode::GetValue() const {
    const float valueA = Linked(aValNode_, *this, "a").GetValue();
    const float valueB = Linked(bValNode_, *this, "b").GetValue();
    // 1.0005 and 1 are close: GreaterThan gives false, GTorEqual and Equal give true. If either
    // value is not-a-number, close is false and so is every comparison.
    const bool close = std::abs(valueA - valueB) < MinTolerance;
    switch (operation) {
    case Comparison::GreaterThan:
        return valueA > valueB && !close;
    case Comparison::GTorEqual:
        return valueA >= valueB || close;
    case Comparison::LessThan:
        return valueA < valueB && !close;
    case Comparison::LTOrEqual:
        // A plain less-than is enough here, since equal finite values differ by 0 and are close.
        return valueA < valueB || close;
    case Comparison::Equal:
        return close;
    }
    // Reached only when the operation is none of the enumerators, as each case returns.
    throw OutOfRangeError("There is no comparison {}", static_cast<int>(operation));
}

float BlackboardVariableFloatNode::GetValue() const {
    return Named(variable, *this).Value();
}

float IntBlackboardVariableFloatNode::GetValue() const {
    // A float holds whole numbers exactly only up to 16777216; larger ones may be rounded.
    return static_cast<float>(Named(variable, *this).Value());
}

void FloatOperationNode::Init() {
    aValNode_ = NodeGraphExtensions::GetOutput<FloatNodeBase>(*this, "a");
    bValNode_ = NodeGraphExtensions::GetOutput<FloatNodeBase>(*this, "b");
}

float FloatOperationNode::GetValue() const {
    const float valueA = Linked(aValNode_, *this, "a").GetValue();
    const float valueB = Linked(bValNode_, *this, "b").GetValue();
    switch (operation) {
    case Operation::Add:
        return valueA + valueB;
    case Operation::Subtract:
        return valueA - valueB;
    case Operation::Multiply:
        return valueA * valueB;
    case Operation::Divide:
        return valueA / valueB;
    case Operation::Power:
        // A negative base with a fractional exponent gives not-a-number, for example -4 to the
        // power 0.5.
        return std::pow(valueA, valueB);
    }
    throw OutOfRangeError("There is no float operation {}", static_cast<int>(operation));
}

float EngineTimeNode::GetValue() const {
    return Time::Now();
}

} // namespace Velmora::Common

namespace Velmora {

using namespace Common;

VELMORA_TYPE(ConditionGraphAsset, NodeGraph) {}

VELMORA_TYPE(ConditionGraphStartNode, GraphNode) {
    // The port is not marked Required; a missing link shows up only when Evaluate runs.
    type.Field("condition", &ConditionGraphStartNode::condition);
}

VELMORA_TYPE(BooleanVariableNode, BooleanNode) {
    type.Field("invert", &BooleanVariableNode::invert);
    type.Field("variable", &BooleanVariableNode::variable).Required();
}

VELMORA_TYPE(FlagVariableNode, BooleanNode) {
    type.Field("invert", &FlagVariableNode::invert);
    type.Field("variable", &FlagVariableNode::variable).Required();
}

VELMORA_TYPE(LogicConditionNode, BooleanNode) {
    // One port takes several links, and Init collects them in link order.
    type.Field("targets", &LogicConditionNode::targets);
    type.Field("operation", &LogicConditionNode::operation);
}

VELMORA_TYPE(FloatCompareNode, BooleanNode) {
    type.Field("a", &FloatCompareNode::a);
    type.Field("b", &FloatCompareNode::b);
    type.Field("operation", &FloatCompareNode::operation);
}

// The base type decides where a node counts: lookups for boolean nodes skip this one, lookups for
// number nodes find it.
VELMORA_TYPE(BlackboardVariableFloatNode, FloatNodeBase) {
    type.Field("variable", &BlackboardVariableFloatNode::variable).Required();
}

VELMORA_TYPE(IntBlackboardVariableFloatNode, FloatNodeBase) {
    type.Field("variable", &IntBlackboardVariableFloatNode::variable).Required();
}

VELMORA_TYPE(FloatConstantNode, FloatNodeBase) {
    type.Field("value", &FloatConstantNode::value);
}

VELMORA_TYPE(FloatOperationNode, FloatNodeBase) {
    // These port names match the strings that Init and GetValue use, so change them together.
    type.Field("a", &FloatOperationNode::a);
    type.Field("b", &FloatOperationNode::b);
    type.Field("operation", &FloatOperationNode::operation);
}

VELMORA_TYPE(EngineTimeNode, FloatNodeBase) {}

} // namespace Velmora
