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
    if (table.BaseNode())
        ruleNodes_ = table.BaseNode()->GetRuleNodes();
    for (const RuleNode* rule : ruleNodes_)
        for (const ResultNode* result : rule->GetResultNodes())
            if (!layers_.Contains(result->Layer()))
                layers_[result->Layer()] = nullptr;
}

bool RuleSelectorBase::Refresh() {
    {
        ContextScope scope(*table_, context_);
        Evaluate();
        Apply();
    }
    OnAnyChange();
    return !changes_.empty();
}

void RuleSelectorBase::Evaluate() {
    changes_.clear();
    std::vector<std::string> open;
    for (const auto& [layer, selected] : layers_)
        open.push_back(layer);
    const auto close = [&](const std::string& layer) {
        const auto found = std::find(open.begin(), open.end(), layer);
        if (found == open.end())
            return false;
        open.erase(found);
        return true;
    };
    for (const RuleNode* rule : ruleNodes_) {
        if (open.empty())
            break;
        if (!rule->Check())
            continue;
        for (ResultNode* result : rule->GetResultNodes()) {
            const std::string layer = result->Layer();
            if (!close(layer))
                continue;
            ResultNode*& selected = layers_.At(layer);
            if (selected != result) {
                changes_.emplace_back(selected, result);
                selected = result;
            }
        }
    }
    for (const std::string& layer : open) {
        ResultNode*& selected = layers_.At(layer);
        if (selected) {
            changes_.emplace_back(selected, nullptr);
            selected = nullptr;
        }
    }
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
    ContextScope scope(*table_, context_);
    for (const auto& [layer, selected] : layers_)
        if (selected)
            selected->OnDeselected();
}

ResultNode* RuleSelectorBase::Selected(const std::string& layer) const {
    ResultNode* const* found = layers_.Find(layer);
    return found ? *found : nullptr;
}

} // namespace Velmora::Common

namespace Velmora {
using Common::RulesTableBase;

VELMORA_TYPE(RulesTableBase, NodeGraph) {}
} // namespace Velmora
