#pragma once

#include "Common/NodeGraphs/ValueNodes.h"

#include <string>
#include <vector>

// A rules table links one base node to its rules, each rule to a condition and to results on named layers:
//
//     "base":   {"type": "RulesTableBaseNode", "rules": ["close", "far"]},
//     "close":  {"type": "RuleNode", "position": [200, 0], "condition": "near", "results": ["melee"]},
//     "far":    {"type": "RuleNode", "position": [200, 100], "results": ["ranged"], "condition": "always"}
//
// Rules are checked from top to bottom of the graph (ascending y), whatever order the base links them in.

namespace Velmora::Common {

class RuleNode;

namespace RulesTableConnections {
/// The kind of the links from the base node to its rules.
inline constexpr const char* Rule = "RulesTableRule";
/// The kind of the links from a rule to its results.
inline constexpr const char* Result = "RulesTableResult";
} // namespace RulesTableConnections

class RulesTableBaseNode : public GraphNode {
public:
    OutputPort rules{RulesTableConnections::Rule};

    /// Top first; rules at the same height keep their link order.
    std::vector<RuleNode*> GetRuleNodes() const;
};

/// One choice per layer, made by a table's selector.
class ResultNode : public GraphNode {
public:
    InputPort owner{RulesTableConnections::Result};

    virtual std::string Layer() const = 0;
    virtual void OnSelected() = 0;
    virtual void OnDeselected() = 0;
};

class RuleNode : public GraphNode {
public:
    InputPort owner{RulesTableConnections::Rule};
    OutputPort condition{GenericConnection::Boolean};
    OutputPort results{RulesTableConnections::Result};

    /// A rule without a condition never applies; the content check reports it.
    bool Check() const;
    /// In link order.
    std::vector<ResultNode*> GetResultNodes() const;

private:
    void Check(LoadContext& context) const override;
};

} // namespace Velmora::Common
