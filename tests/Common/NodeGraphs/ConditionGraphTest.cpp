/*
 * Builds small condition graphs from JSON and checks what they evaluate to: comparisons,
 * arithmetic, logic, variable reads, the clock and missing links. Nodes refer to each other by
 * their keys, and evaluation begins at the start node and pulls values through the linked nodes.
 * The variables are content files written before a test body runs, so a test can change one
 * through its asset and evaluate the same graph again.
 */
#include "Support/GameTest.h"

#include "Common/NodeGraphs/ConditionGraph.h"
#include "Common/NodeGraphs/NodeGraphExtensions.h"

#include <fmt/format.h>

#include <cmath>

namespace Velmora {

using namespace Common;

namespace {

class ConditionGraphTest : public GameTest {
protected:
    ConditionGraphTest() {
        AddFile("vars/open.json", R"({"type": "BoolVariable", "_id": "open", "scope": "Game"})");
        AddFile("vars/held.json", R"({"type": "FlagVariable", "_id": "held", "scope": "Game"})");
        AddFile("vars/coins.json",
                R"({"type": "IntegerVariable", "_id": "coins", "scope": "Game", "defaultValue": 3})");
        AddFile("vars/speed.json", R"({"type": "FloatVariable", "_id": "speed", "scope": "Game"})");
    }

    // Takes the inside of the nodes object, without its braces. The counter gives each graph a
    // path of its own, because one test may build many, as the comparison loop does.
    const ConditionGraphAsset& Graph(const std::string& nodes) {
        return *AddAsset<ConditionGraphAsset>("graphs/test-" + std::to_string(++graphs_),
                                              R"({"type": "ConditionGraphAsset", "nodes": {)" + nodes + "}}");
    }

    // The doubled braces are literal ones for fmt, which prints a float with enough digits to read
    // back as the same value, so 1.0005 survives the trip through text.
    bool Compare(const char* operation, float a, float b) {
        return Graph(fmt::format(R"("start": {{"type": "ConditionGraphStartNode", "condition": "cmp"}},
            "cmp": {{"type": "FloatCompareNode", "operation": "{}", "a": "a", "b": "b"}},
            "a": {{"type": "FloatConstantNode", "value": {}}},
            "b": {{"type": "FloatConstantNode", "value": {}}})",
                                 operation, a, b))
            .Evaluate();
    }

    // Reads the operation node directly, as its result is a number and the start node wants a
    // condition. The start node is left unlinked, so Evaluate would throw on this graph.
    float Operate(const char* operation, float a, float b) {
        const auto& graph =
            Graph(fmt::format(R"("op": {{"type": "FloatOperationNode", "operation": "{}", "a": "a", "b": "b"}},
            "a": {{"type": "FloatConstantNode", "value": {}}},
            "b": {{"type": "FloatConstantNode", "value": {}}},
            "start": {{"type": "ConditionGraphStartNode"}})",
                              operation, a, b));
        return static_cast<const FloatNodeBase&>(*graph.FindNode("op")).GetValue();
    }

private:
    int graphs_ = 0;
};

TEST_F(ConditionGraphTest, FloatComparisonsAllowATolerance) {
    struct Case {
        const char* operation;
        float a, b;
        bool expected;
    };
    // Differences of 0.0005 count as equal and those of 0.002 or more don't, so within the
    // tolerance the strict comparisons fail and the inclusive ones hold.
    const Case cases[] = {
        {"Equal", 1.0f, 1.0005f, true},     {"GreaterThan", 1.0005f, 1.0f, false}, {"GreaterThan", 1.002f, 1.0f, true},
        {"GTorEqual", 0.9995f, 1.0f, true}, {"LessThan", 0.9995f, 1.0f, false},    {"LessThan", 0.99f, 1.0f, true},
        {"LTOrEqual", 1.0005f, 1.0f, true}, {"LTOrEqual", 1.1f, 1.0f, false},      {"GTorEqual", 0.9f, 1.0f, false},
        {"Equal", 1.0f, 1.01f, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Compare(c.operation, c.a, c.b), c.expected) << c.operation << " " << c.a << " " << c.b;
}

TEST_F(ConditionGraphTest, ArithmeticFollowsFloatRules) {
    EXPECT_EQ(Operate("Add", 1.5f, 2), 3.5f);
    EXPECT_EQ(Operate("Subtract", 1.5f, 2), -0.5f);
    EXPECT_EQ(Operate("Multiply", 1.5f, 2), 3.0f);
    EXPECT_EQ(Operate("Divide", 1, 0), INFINITY);
    // NaN differs from itself, so an equality check could not succeed here.
    EXPECT_TRUE(std::isnan(Operate("Divide", 0, 0)));
    EXPECT_EQ(Operate("Power", 2, 10), 1024.0f);
}

TEST_F(ConditionGraphTest, LogicEvaluatesEveryOperandAndReadsVariablesAfresh) {
    const auto& graph = Graph(R"(
        "start": {"type": "ConditionGraphStartNode", "condition": "all"},
        "all":   {"type": "LogicConditionNode", "operation": "And", "targets": ["open", "held", "rich"]},
        "open":  {"type": "BooleanVariableNode", "variable": "vars/open"},
        "held":  {"type": "FlagVariableNode", "variable": "vars/held", "invert": true},
        "rich":  {"type": "FloatCompareNode", "operation": "Equal", "a": "coins", "b": "three"},
        "coins": {"type": "IntBlackboardVariableFloatNode", "variable": "vars/coins"},
        "three": {"type": "FloatConstantNode", "value": 3})");
    EXPECT_FALSE(graph.Evaluate());
    // The first operand was false, yet the later ones were read and stored their defaults.
    const Ref<BlackboardManager> store = BlackboardManager::Instance();
    EXPECT_TRUE(store->HasValue("held", BlackboardScope::Game));
    EXPECT_EQ(store->GetValue<int>("coins"), 3);

    Content::Load<BoolVariable>("vars/open")->SetValue(true);
    // All three operands hold now: the variable is set, the flag is not raised and its node
    // inverts it, and the stored 3 equals the constant.
    EXPECT_TRUE(graph.Evaluate());
    EXPECT_EQ(graph.StartNode()->Context(), nullptr);
    // Raising the flag turns the inverted operand false; a result kept from the last run would
    // miss it.
    Content::Load<FlagVariable>("vars/held")->Raise();
    EXPECT_FALSE(graph.Evaluate());
}

TEST_F(ConditionGraphTest, EmptyOperandsAndTheClock) {
    // With no operands And holds and OR fails, the neutral values of the two operations.
    EXPECT_TRUE(Graph(R"("start": {"type": "ConditionGraphStartNode", "condition": "and"},
                         "and": {"type": "LogicConditionNode", "operation": "And"})")
                    .Evaluate());
    EXPECT_FALSE(Graph(R"("start": {"type": "ConditionGraphStartNode", "condition": "or"},
                          "or": {"type": "LogicConditionNode", "operation": "OR"})")
                     .Evaluate());
    const auto& clock = Graph(R"("start": {"type": "ConditionGraphStartNode", "condition": "late"},
        "late": {"type": "FloatCompareNode", "operation": "GreaterThan", "a": "now", "b": "speed"},
        "now": {"type": "EngineTimeNode"},
        "speed": {"type": "BlackboardVariableFloatNode", "variable": "vars/speed"})");
    Content::Load<FloatVariable>("vars/speed")->SetValue(0.5f);
    // The game clock is still below the limit of 0.5 here; advancing by 0.6 carries it past, and
    // the same graph must notice.
    EXPECT_FALSE(clock.Evaluate());
    Advance(0.6);
    EXPECT_TRUE(clock.Evaluate());
}

TEST_F(ConditionGraphTest, UnlinkedPortsFailWhenEvaluated) {
    // Three ways to lack a link: a start node without a condition, a comparison without its second
    // operand, and a graph with no start node at all.
    EXPECT_THROW(Graph(R"("start": {"type": "ConditionGraphStartNode"})").Evaluate(), InvalidOperationError);
    EXPECT_THROW(Graph(R"("start": {"type": "ConditionGraphStartNode", "condition": "cmp"},
                          "cmp": {"type": "FloatCompareNode", "a": "one"},
                          "one": {"type": "FloatConstantNode", "value": 1})")
                     .Evaluate(),
                 InvalidOperationError);
    EXPECT_THROW(Graph(R"("one": {"type": "FloatConstantNode"})").Evaluate(), InvalidOperationError);
}

} // namespace
} // namespace Velmora
