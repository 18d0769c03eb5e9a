/*
 * Evaluates authored conditions and the expression trees built from them, and helps authoring to
 * keep them sound. Evaluation descends through a node's children to atomic nodes, whose condition
 * hands its variable to its check, and the check reads the store. Refreshing, collecting mistakes
 * and collecting variables walk the same tree, taking a node's own condition or its children by
 * mode. Refresh replaces a check of the wrong kind, whereas Mistake only describes it.
 */
#include "Common/Blackboards/Condition.h"

#include "Engine/Content/Type.h"

namespace Velmora::Common {

bool Condition::PerformCheck() const {
    if (!targetVariable)
        throw InvalidOperationError("The condition has no variable");
    if (!check)
        throw InvalidOperationError("The condition on {} has no check", targetVariable->LogName());
    // The comparison acts as an exclusive or: with invert set, true becomes false and false
    // becomes true.
    return check->PerformOn(*targetVariable) != invert;
}

bool Condition::Refresh() {
    if (!targetVariable)
        return false;
    // An exact type match keeps the check and its authored settings; a missing or different one is
    // replaced by a check with default settings.
    if (check && typeid(*check) == targetVariable->CheckType())
        return false;
    check = targetVariable->GenerateCheck();
    return true;
}

std::string Condition::Mistake() const {
    if (!targetVariable)
        return "the condition needs a \"targetVariable\"";
    const std::string wanted = ShortTypeName(targetVariable->CheckType());
    if (!check)
        return fmt::format("the condition needs a \"check\" of the variable's kind ({})", wanted);
    if (typeid(*check) != targetVariable->CheckType())
        return fmt::format("the check is a {}, but the variable wants a {}", ShortTypeName(typeid(*check)), wanted);
    return {};
}

void ConditionNode::CollectMistakes(const std::string& place, std::vector<std::string>& mistakes) const {
    if (!IsBranch()) {
        if (std::string mistake = self.Mistake(); !mistake.empty())
            mistakes.push_back(place + "self: " + mistake);
        return;
    }
    // Places nest: from "expression/", a mistake in child 1 is listed under
    // "expression/children/1/self: ".
    for (std::size_t i = 0; i < children.size(); ++i)
        children[i].CollectMistakes(fmt::format("{}children/{}/", place, i), mistakes);
}

bool ConditionNode::PerformCheck() const {
    switch (mode) {
    case Mode::AtomicCondition:
        return self.PerformCheck();
    case Mode::And: {
        bool result = true;
        // The child stands left of && so that it runs even after a false one. With no children the
        // result stays true, or false when inverted.
        for (const ConditionNode& child : children)
            result = child.PerformCheck() && result;
        return result != invertExpression;
    }
    case Mode::Or: {
        bool result = false;
        for (const ConditionNode& child : children)
            result = child.PerformCheck() || result;
        return result != invertExpression;
    }
    }
    throw NotImplementedError("There is no condition mode {}", static_cast<int>(mode));
}

std::vector<const BlackboardVariable*> ConditionNode::AllVariables() const {
    std::vector<const BlackboardVariable*> variables;
    CollectVariables(variables);
    return variables;
}

void ConditionNode::CollectVariables(std::vector<const BlackboardVariable*>& variables) const {
    if (!IsBranch()) {
        // A null variable is pushed too, so callers must test each entry.
        variables.push_back(self.targetVariable);
        return;
    }
    for (const ConditionNode& child : children)
        child.CollectVariables(variables);
}

bool ConditionNode::Refresh() {
    if (!IsBranch()) {
        // A node that is no branch uses only its own condition, so its children are dropped.
        children.clear();
        return self.Refresh();
    }
    bool changed = false;
    for (ConditionNode& child : children)
        changed = child.Refresh() || changed;
    return changed;
}

} // namespace Velmora::Common

namespace Velmora {

using Common::Condition;
using Common::ConditionNode;

VELMORA_TYPE(Condition) {
    type.Field("invert", &Condition::invert);
    type.Field("targetVariable", &Condition::targetVariable);
    type.Field("check", &Condition::check);
}

VELMORA_TYPE(ConditionNode) {
    type.Field("mode", &ConditionNode::mode);
    type.Field("self", &ConditionNode::self);
    type.Field("invertExpression", &ConditionNode::invertExpression);
    type.Field("children", &ConditionNode::children);
}

} // namespace Velmora
