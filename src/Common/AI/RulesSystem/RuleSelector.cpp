/*
 * Turns a rules table into one chosen result per layer for a given context. The constructor
 * flattens the graph into rules and layer indices. Each refresh then sets the context on the
 * table, picks results into selected_, records the differences in changes_ and lets the affected
 * nodes act on them. The table holds one context at a time, so it is set only around the steps
 * that call nodes.
 */
#include "Common/AI/RulesSystem/RuleSelector.h"

#include "Common/AI/RulesSystem/Nodes/RulesTableNodes.h"
#include "Common/NodeGraphs/NodeGraphExtensions.h"
#include "Engine/Content/Type.h"

#include <algorithm>

namespace Velmora::Common {
namespace {

/// Sets the table's context for the length of a scope, also when a node throws.
class ContextScope {
public:
    ContextScope(RulesTableBase& table, Object* context) : table_(table) { table_.SetContextObject(context); }
    // Sets null rather than the earlier context, so scopes on the same table must not nest.
    ~ContextScope() { table_.SetContextObject(nullptr); }
    ContextScope(const ContextScope&) = delete;
    ContextScope& operator=(const ContextScope&) = delete;

private:
    RulesTableBase& table_;
};

} // namespace

void RulesTableBase::OnLoaded() {
    baseNode_ = NodeGraphExtensions::FindNode<RulesTableBaseNode>(*this);
}

RuleSelectorBase::RuleSelectorBase(RulesTableBase& table, Object& context) : table_(&table), context_(&context) {
    if (!table.BaseNode())
        return;
    // Gives a layer its index, adding the layer when it is first met: results on "move", "aim",
    // "move" get 0, 1, 0.
    const auto indexOf = [&](const std::string& layer) {
        const auto found = std::ranges::find(layers_, layer);
        if (found != layers_.end())
            return static_cast<std::size_t>(found - layers_.begin());
        layers_.push_back(layer);
        return layers_.size() - 1;
    };
    for (const RuleNode* node : table.BaseNode()->GetRuleNodes()) {
        Rule& rule = rules_.emplace_back(Rule{node, {}});
        for (ResultNode* result : node->GetResultNodes())
            rule.results.emplace_back(result, indexOf(result->Layer()));
    }
    selected_.assign(layers_.size(), nullptr);
    open_.assign(layers_.size(), false);
}

bool RuleSelectorBase::Refresh() {
    {
        // This scope closes before OnAnyChange, so an override finds no context on the table.
        ContextScope scope(*table_, context_);
        Evaluate();
        Apply();
    }
    OnAnyChange();
    return !changes_.empty();
}

void RuleSelectorBase::Evaluate() {
    changes_.clear();
    open_.assign(open_.size(), true);
    std::size_t undecided = open_.size();
    const auto choose = [&](std::size_t layer, ResultNode* result) {
        open_[layer] = false;
        ResultNode*& selected = selected_[layer];
        if (selected != result) {
            changes_.emplace_back(selected, result);
            selected = result;
        }
    };
    for (const Rule& rule : rules_) {
        if (undecided == 0)
            break;
        if (!rule.node->Check())
            continue;
        // With two layers, if the first rule is true with a result on layer 0 and the second is
        // true with results on 0 and 1, the second decides only layer 1. That brings undecided to
        // 0, and the rules below are not checked at all. Of two results of one rule on the same
        // layer, the first linked wins.
        for (const auto& [result, layer] : rule.results)
            if (open_[layer]) {
                choose(layer, result);
                --undecided;
            }
    }
    // Layers still open lose their earlier choice; one that had none records no change.
    for (std::size_t layer = 0; layer < open_.size(); ++layer)
        if (open_[layer])
            choose(layer, nullptr);
}

void RuleSelectorBase::Apply() const {
    for (const auto& [old, now] : changes_) {
        if (old)
            old->OnDeselected();
        if (now)
            now->OnSelected();
    }
}

void RuleSelectorBase::Disable() {
    // Nodes read the context from the table, so it must be set for OnDeselected here too.
    ContextScope scope(*table_, context_);
    for (ResultNode* selected : selected_)
        if (selected)
            selected->OnDeselected();
}

ResultNode* RuleSelectorBase::Selected(const std::string& layer) const {
    const auto found = std::ranges::find(layers_, layer);
    return found == layers_.end() ? nullptr : selected_[static_cast<std::size_t>(found - layers_.begin())];
}

} // namespace Velmora::Common

namespace Velmora {
using Common::RulesTableBase;

VELMORA_TYPE(RulesTableBase, NodeGraph) {}
} // namespace Velmora
