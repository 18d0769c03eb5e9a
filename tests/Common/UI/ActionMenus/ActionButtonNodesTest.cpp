/*
 * Loads small menu graphs from JSON, binds a node to a real Button through SetupElement, and
 * clicks it to see what fires. ProbeFiredNode records its name in a list shared by all probes,
 * which makes the firing order visible. The tests clear that list before each click they measure.
 */
#include "Support/GameTest.h"

#include "Common/UI/ActionMenus/ActionButtonNodes.h"
#include "Engine/Content/Type.h"
#include "Engine/UI/Selectable.h"

namespace Velmora {

using namespace Common;

/// Writes its name down when fired.
class ProbeFiredNode : public ActionButtonActionNodeBase {
public:
    // Static because the graph creates the probes from JSON and the test holds no pointer to them.
    // It outlives a single test, so clear it before relying on its content.
    static inline std::vector<std::string> fired;
    void Fire() override { fired.push_back(GraphNode::Name()); }
};

// The registered name is what lets the graph JSON below ask for a "ProbeFiredNode".
VELMORA_TYPE(ProbeFiredNode, ActionButtonActionNodeBase) {}

namespace {

using ActionButtonNodesTest = GameTest;

TEST_F(ActionButtonNodesTest, AMultiActionFiresItsChildrenInLinkOrderFromItsButton) {
    // The positions run the other way from the links: "first" sits at y 0 and "second" at y 100,
    // yet "second" is linked first. An order taken from positions would therefore fail the check.
    auto* graph = AddAsset<ActionMenuContentGraph>("graphs/probe-buttons", R"({
        "type": "ActionMenuContentGraph",
        "nodes": {
            "all": { "type": "MultiActionNodeBase", "actions": ["second", "first"] },
            "first": { "type": "ProbeFiredNode", "position": [0, 0] },
            "second": { "type": "ProbeFiredNode", "position": [0, 100] } } })");
    auto& multi = static_cast<MultiActionNodeBase&>(*graph->FindNode("all"));
    EXPECT_TRUE(multi.id.empty()) << "its own Init replaces the one that fills a missing id";
    ProbeFiredNode::fired.clear();
    const Ref<Button> button = Make<Button>();
    multi.SetupElement(button);
    button->onClick.Invoke();
    EXPECT_EQ(ProbeFiredNode::fired, (std::vector<std::string>{"second", "first"}));

    // Unlinking leaves only "first", and linking again appends, so the order becomes "first",
    // "second". The button isn't set up a second time: the click has to follow the links as they
    // stand when it happens.
    graph->Unlink(multi, "actions", *graph->FindNode("second"), "parent");
    graph->Link(multi, "actions", *graph->FindNode("second"), "parent");
    ProbeFiredNode::fired.clear();
    button->onClick.Invoke();
    EXPECT_EQ(ProbeFiredNode::fired, (std::vector<std::string>{"first", "second"})) << "relinked last";
}

TEST_F(ActionButtonNodesTest, AGenericButtonItemRaisesItsWiredEventOnEachClick) {
    auto* graph = AddAsset<ActionMenuContentGraph>("graphs/probe-generic", R"({
        "type": "ActionMenuContentGraph",
        "nodes": { "quit": { "type": "GenericActionNodeBase" } } })");
    auto& node = static_cast<GenericActionNodeBase&>(*graph->FindNode("quit"));
    EXPECT_EQ(node.id, "button") << "a missing id takes the default";
    int fired = 0;
    node.onFire.Subscribe(owner, [&fired] { ++fired; });
    const Ref<Button> button = Make<Button>();
    node.SetupElement(button);
    button->onClick.Invoke();
    button->onClick.Invoke();
    EXPECT_EQ(fired, 2);
}

} // namespace
} // namespace Velmora
