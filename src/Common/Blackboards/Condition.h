#pragma once

#include "Common/Blackboards/BlackboardVariable.h"

#include <memory>
#include <vector>

namespace Velmora::Common {

/// One variable tested with its kind's check:
/// `{"targetVariable": "flags/gate-open", "check": {"type": "FlagVariable.Check", "IsUp": true}}`.
struct Condition {
    bool invert = false;
    const BlackboardVariable* targetVariable = nullptr;
    std::unique_ptr<StatusCheckBase> check;

    /// Throws InvalidOperationError without a variable or a check.
    bool PerformCheck() const;
    /// For authoring: gives the condition a new check of its variable's kind when its check is missing or of another
    /// kind. False when nothing changed or there is no variable.
    bool Refresh();
    /// What the content check reports: a missing variable or check, or a check of another kind. Empty when sound.
    std::string Mistake() const;
};

/// An expression over conditions. Every operand is evaluated, also once the result is settled, since a read may
/// store a default.
struct ConditionNode {
    enum class Mode { AtomicCondition = 0, And = 1, Or = 2 };

    Mode mode = Mode::AtomicCondition;
    Condition self;
    /// Negates an And or an Or; an atomic node uses its condition's own `invert`.
    bool invertExpression = false;
    std::vector<ConditionNode> children;

    bool IsBranch() const { return mode == Mode::And || mode == Mode::Or; }
    bool IsLeaf() const { return mode == Mode::AtomicCondition; }

    /// Throws NotImplementedError for an unknown mode.
    bool PerformCheck() const;
    /// The variables read, in order, duplicates kept.
    std::vector<const BlackboardVariable*> AllVariables() const;
    /// For authoring: refreshes every condition; true when any changed.
    bool Refresh();
    /// The mistakes of every condition in it, by place: "children/1/self".
    void CollectMistakes(const std::string& place, std::vector<std::string>& mistakes) const;

private:
    void CollectVariables(std::vector<const BlackboardVariable*>& variables) const;
};
VELMORA_ENUM(ConditionNode::Mode, AtomicCondition, And, Or);

} // namespace Velmora::Common
