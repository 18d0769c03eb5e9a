/*
 * Checks the order in which a menu graph hands out its tabs and items, and how a tab reacts to an
 * order mode it doesn't know. The graphs are built from JSON or node by node, and the results are
 * compared by node name. ProbeMenuItemNode supplies the least an item needs: a default id and an
 * empty setup.
 */
#include "Support/GameTest.h"

#include "Common/UI/ActionMenus/ActionMenuGraph.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "Engine/UI/Selectable.h"

namespace Velmora {

using namespace Common;

class ProbeMenuItemNode : public BasicActionMenuActionNode<Button> {
public:
    std::string GetDefaultId() const override { return "button"; }
    void SetupElement(Ref<Button>) override {}
};

// The registered parent is BasicActionMenuItemNode, not the Button template the class derives from
// in C++.
VELMORA_TYPE(ProbeMenuItemNode, BasicActionMenuItemNode) {}

namespace {

using ActionMenuGraphTest = GameTest;

// Keeps the order of the nodes it is given, so a comparison checks order as well as content.
std::vector<std::string> Names(const auto& nodes) {
    std::vector<std::string> names;
    for (const GraphNode* node : nodes)
        names.push_back(node->Name());
    return names;
}

TEST_F(ActionMenuGraphTest, TabsAndItemsFollowTheirPositionsThenTheirLinks) {
    auto* graph = AddAsset<ActionMenuContentGraph>("graphs/probe-menu", R"({
        "type": "ActionMenuContentGraph",
        "nodes": {
            "base": { "type": "ActionMenuContentBaseNode", "tabs": ["b", "a"] },
            "b": { "type": "ActionMenuTabNode", "position": [0, 50], "items": ["b1"] },
            "a": { "type": "ActionMenuTabNode", "position": [0, 10], "orderMode": "xPos",
                   "items": ["a3", "a1", "a2"] },
            "a1": { "type": "ProbeMenuItemNode", "position": [10, 99] },
            "a2": { "type": "ProbeMenuItemNode", "position": [30, 0] },
            "a3": { "type": "ProbeMenuItemNode", "position": [30, 5], "id": "toggle" },
            "b1": { "type": "ProbeMenuItemNode" } } })");

    // The base links "b" before "a", but "a" is at y 10 and "b" at y 50, so position wins.
    EXPECT_EQ(Names(graph->GetAllTabs()), (std::vector<std::string>{"a", "b"}));
    // Tab "a" sorts by x: a1 at 10 comes first, then a3 and a2 tie at 30 and stay in link order.
    // Their y values, 5 and 0, would have put a2 ahead, so y is no tiebreaker. Tab "b" follows
    // with b1.
    EXPECT_EQ(Names(graph->GetAllActions()), (std::vector<std::string>{"a1", "a3", "a2", "b1"}))
        << "equal positions keep the link order";

    auto& a1 = static_cast<ProbeMenuItemNode&>(*graph->FindNode("a1"));
    auto& a3 = static_cast<ProbeMenuItemNode&>(*graph->FindNode("a3"));
    EXPECT_EQ(a1.id, "button");
    EXPECT_EQ(a3.id, "toggle");
}

TEST_F(ActionMenuGraphTest, AnUnknownOrderModeIsOutOfRange) {
    ActionMenuContentGraph graph;
    auto& tab = graph.AddNode<ActionMenuTabNode>("tab");
    tab.orderMode = static_cast<ActionMenuTabNode::OrderMode>(7);
    EXPECT_THROW(tab.GetAllActions(), OutOfRangeError);
    // The tab with the bad mode is still in this graph but hangs from no base node, so the graph
    // never asks it for items and nothing is thrown.
    EXPECT_TRUE(graph.GetAllActions().empty()) << "a graph without a base node has no items";
}

} // namespace
} // namespace Velmora
