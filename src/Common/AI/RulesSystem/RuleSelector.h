#pragma once

#include "Common/AI/RulesSystem/RulesTable.h"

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
    /// The table's layers, with nothing selected yet. Its rules, their results and layers are read now, as the
    /// graph holds them. The table and context must outlive the selector.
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
    /// A rule, top first, with each of its results and the index of that result's layer.
    struct Rule {
        const RuleNode* node;
        std::vector<std::pair<ResultNode*, std::size_t>> results;
    };

    void Evaluate();
    void Apply() const;

    std::vector<Rule> rules_;
    /// In the order they are first met, rule by rule.
    std::vector<std::string> layers_;
    /// The current choice of each layer.
    std::vector<ResultNode*> selected_;
    /// While evaluating: the layers that no true rule has decided yet.
    std::vector<bool> open_;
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
