#pragma once

#include "Common/AI/RulesSystem/RulesTable.h"
#include "Engine/Core/OrderedMap.h"

#include <string>
#include <utility>
#include <vector>

namespace Velmora::Common {

class ResultNode;
class RuleNode;

/// Evaluates one rules table for one context and keeps the current choice of every layer. For each layer the first
/// true rule, top to bottom, with a result on it decides; a layer no true rule covers falls back to no choice.
/// Changed choices are applied after the whole evaluation: the old result is deselected, then the new one selected.
class RuleSelectorBase {
public:
    /// The table's layers, with nothing selected yet. The table and context must outlive the selector.
    RuleSelectorBase(RulesTableBase& table, Object& context);
    virtual ~RuleSelectorBase() = default;

    /// Evaluates and applies; true when any layer changed.
    bool Refresh();
    /// Deselects every current choice but keeps it recorded, so a later refresh to the same choices changes nothing.
    void Disable();

    /// The current choice of a layer; null for none or an unknown layer.
    ResultNode* Selected(const std::string& layer) const;
    const std::vector<std::pair<ResultNode*, ResultNode*>>& Changes() const { return changes_; }

protected:
    /// After every refresh, changed or not.
    virtual void OnAnyChange() {}

private:
    void Evaluate();
    void Apply() const;

    std::vector<RuleNode*> ruleNodes_;
    OrderedMap<std::string, ResultNode*> layers_;
    RulesTableBase* table_;
    Object* context_;
    std::vector<std::pair<ResultNode*, ResultNode*>> changes_;
};

/// A selector of one table type for one context type.
template <class TTable, class TContext>
class RuleSelector : public RuleSelectorBase {
public:
    RuleSelector(TTable& table, TContext& context)
        : RuleSelectorBase(table, context), table_(&table), context_(&context) {}

    TTable& Table() const { return *table_; }
    TContext& Context() const { return *context_; }

private:
    TTable* table_;
    TContext* context_;
};

} // namespace Velmora::Common
