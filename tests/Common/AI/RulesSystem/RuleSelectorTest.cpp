/*
 * Checks how a rule selector picks one result per layer from a rules table built from JSON, with a
 * context that is just a set of raised flag names. The fixture raises flags, refreshes the
 * selector and returns what the results wrote to their shared log, so an expected string shows
 * both the choice and the order of the callbacks. The probe types are registered at the end so
 * that the JSON can name them.
 */
#include "Common/AI/RulesSystem/RuleSelector.h"
#include "Common/AI/RulesSystem/Nodes/RulesTableNodes.h"
#include "Engine/Content/Type.h"
#include "Support/GameTest.h"

#include <set>

namespace Velmora {
namespace {

struct ProbeContext : Object {
    std::set<std::string> raised;
};

class ProbeTable : public Common::RulesTable<ProbeContext> {};

/// True while the context has its flag raised.
class ProbeCondition : public Common::BooleanGetterNode<ProbeContext> {
public:
    std::string flag;

protected:
    bool Evaluate(ProbeContext& context) const override { return context.raised.contains(flag); }
};

/// Writes its selections into a shared log.
class ProbeResult : public Common::ResultNode {
public:
    std::string layer;
    // Static because the results are created from JSON and the tests hold no pointers to them. It
    // outlives a single test, so the fixture clears it before use.
    static inline std::string log;

    std::string Layer() const override { return layer; }
    void OnSelected() override { log += "+" + Name() + " "; }
    void OnDeselected() override { log += "-" + Name() + " "; }
};

class ProbeSelector : public Common::RuleSelector<ProbeTable, ProbeContext> {
public:
    using RuleSelector::RuleSelector;
    int anyChanges = 0;

protected:
    void OnAnyChange() override { ++anyChanges; }
};

// Rule "upper" sits above "lower" in the graph although the base links it second.
constexpr const char* Table = R"({"type": "ProbeTable", "nodes": {
    "base":  {"type": "RulesTableBaseNode", "rules": ["lower", "upper"]},
    "lower": {"type": "RuleNode", "position": [0, 100], "condition": "b", "results": ["walk", "shoot"]},
    "upper": {"type": "RuleNode", "position": [0, 0], "condition": "a", "results": ["run"]},
    "a":     {"type": "ProbeCondition", "flag": "a"},
    "b":     {"type": "ProbeCondition", "flag": "b"},
    "run":   {"type": "ProbeResult", "layer": "movement"},
    "walk":  {"type": "ProbeResult", "layer": "movement"},
    "shoot": {"type": "ProbeResult", "layer": "actions"}}})";

class RuleSelectorTest : public GameTest {
protected:
    // Members are built in the order of their declaration, so context and table must stay above
    // selector, which is built from both.
    RuleSelectorTest() : table(AddAsset<ProbeTable>("ai/rules", Table)), selector(*table, context) {
        ProbeResult::log.clear();
    }
    std::string Refresh(std::set<std::string> raised) {
        context.raised = std::move(raised);
        ProbeResult::log.clear();
        changed = selector.Refresh();
        return ProbeResult::log;
    }
    ProbeContext context;
    ProbeTable* table;
    ProbeSelector selector;
    bool changed = false;
};

// With a and b raised, upper takes movement with run, so lower loses walk but still supplies shoot
// for actions. Dropping a hands movement to walk and leaves shoot selected, which is why the
// second log does not mention it.
TEST_F(RuleSelectorTest, TheUpperTrueRuleWinsItsLayersAndLowerRulesFillTheRest) {
    EXPECT_EQ(Refresh({"a", "b"}), "+run +shoot ");
    EXPECT_TRUE(changed);
    EXPECT_EQ(Refresh({"b"}), "-run +walk ");
    EXPECT_EQ(Refresh({"a"}), "-walk +run -shoot ");
    EXPECT_EQ(selector.Selected("actions"), nullptr);
    EXPECT_EQ(table->Context(), nullptr);
}

TEST_F(RuleSelectorTest, ASameChoiceReportsNoChangeButStillCallsBack) {
    Refresh({"a"});
    EXPECT_EQ(Refresh({"a"}), "");
    EXPECT_FALSE(changed);
    EXPECT_EQ(selector.anyChanges, 2);
}

TEST_F(RuleSelectorTest, DisableDeselectsButKeepsTheChoices) {
    Refresh({"a", "b"});
    ProbeResult::log.clear();
    selector.Disable();
    EXPECT_EQ(ProbeResult::log, "-run -shoot ");
    // The choices are the same as before Disable, so the refresh finds no difference and does not
    // select run and shoot again.
    EXPECT_EQ(Refresh({"a", "b"}), "");
}

TEST_F(RuleSelectorTest, MovingARuleInTheGraphChangesItsPriority) {
    // Height -50 puts lower above upper, which stays at 0, so with both conditions true walk takes
    // movement instead of run.
    table->FindNode("lower")->SetPosition(Vec2(0, -50));
    ProbeSelector moved(*table, context);
    context.raised = {"a", "b"};
    moved.Refresh();
    EXPECT_EQ(moved.Selected("movement")->Name(), "walk");
}

} // namespace

using Common::BooleanNode;
using Common::ResultNode;
using Common::RulesTableBase;

VELMORA_TYPE(ProbeTable, RulesTableBase) {}
VELMORA_TYPE(ProbeCondition, BooleanNode) {
    type.Field("flag", &ProbeCondition::flag);
}
VELMORA_TYPE(ProbeResult, ResultNode) {
    type.Field("layer", &ProbeResult::layer);
}

} // namespace Velmora
