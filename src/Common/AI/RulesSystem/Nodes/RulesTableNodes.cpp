/*
 * Reads a rules table's graph through its output ports: the base node yields its rules from top to
 * bottom, a rule yields its condition's value and its results. Nothing is cached, so each call
 * walks the links again and sees the graph as it is then.
 */
#include "Common/AI/RulesSystem/Nodes/RulesTableNodes.h"

#include "Engine/Content/Type.h"

#include <algorithm>

namespace Velmora::Common {
namespace {

template <class T>
std::vector<T*> LinkedNodes(const OutputPort& port) {
    std::vector<T*> nodes;
    for (const GraphLink& link : port.Links())
        if (auto* node = dynamic_cast<T*>(link.node))
            nodes.push_back(node);
    return nodes;
}

} // namespace

std::vector<RuleNode*> RulesTableBaseNode::GetRuleNodes() const {
    std::vector<RuleNode*> nodes = LinkedNodes<RuleNode>(rules);
    // Links to "far" (y 100) and then "close" (y 0) come out as close, far. The sort must be
    // stable, or rules at equal heights could swap places and change which one decides.
    std::stable_sort(nodes.begin(), nodes.end(),
                     [](const RuleNode* a, const RuleNode* b) { return a->Position().y < b->Position().y; });
    return nodes;
}

bool RuleNode::Check() const {
    const std::vector<BooleanNode*> linked = LinkedNodes<BooleanNode>(condition);
    // Only the first linked boolean counts; the test for none keeps front() off an empty vector.
    return !linked.empty() && linked.front()->GetValue();
}

std::vector<ResultNode*> RuleNode::GetResultNodes() const {
    return LinkedNodes<ResultNode>(results);
}

void RuleNode::Check(LoadContext& context) const {
    if (!condition.IsConnected())
        context.Report(fmt::format("the rule \"{}\" has no condition and never applies", Name()));
}

} // namespace Velmora::Common

namespace Velmora {
using Common::ResultNode;
using Common::RuleNode;
using Common::RulesTableBaseNode;

VELMORA_TYPE(RulesTableBaseNode, GraphNode) {
    type.Field("rules", &RulesTableBaseNode::rules);
}

VELMORA_TYPE(ResultNode, GraphNode) {
    type.Field("owner", &ResultNode::owner);
}

VELMORA_TYPE(RuleNode, GraphNode) {
    type.Field("owner", &RuleNode::owner);
    type.Field("condition", &RuleNode::condition);
    type.Field("results", &RuleNode::results);
}
} // namespace Velmora
