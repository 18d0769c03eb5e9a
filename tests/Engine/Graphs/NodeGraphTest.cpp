/*
 * Checks node graphs from loading to changes made by code: how written links resolve to ports,
 * which order they keep, what is reported for bad ones and what happens when a scene-bound graph
 * is copied. The test node has ports of two kinds and records its Init and connection callbacks,
 * so tests can see when links exist and who is told of them. Loaded graphs come from JSON through
 * AddAsset or Spawn, while the last tests build theirs with AddNode and Link. Mistakes in content
 * are reported and loading goes on; mistakes in calls throw.
 */
#include "Engine/Graphs/NodeGraph.h"
#include "Engine/Content/Type.h"

#include "Support/GameTest.h"

#include <fmt/format.h>

namespace Velmora {

class GraphTestNode : public GraphNode {
public:
    // The text is the port's kind, not its name; names come from the type registration below. Two
    // ports that both state a kind can be linked only if the kinds are equal.
    OutputPort next{"step"};
    OutputPort branches{"pair"};
    InputPort previous{"step"};
    // Points at a node without being a link, so it shows up in no port; content sets it by node
    // name.
    GraphTestNode* partner = nullptr;
    Ref<SceneObject> target;
    int value = 0;

    int inits = 0;
    // A snapshot of the nodes linked from "next" when Init ran. Links made later do not change it,
    // so it tells whether linking came before Init.
    std::vector<std::string> nextAtInit;
    /// "+from.port>to.port" or "-...", with the links the output then had.
    std::vector<std::string> connections;

private:
    void Init() override {
        ++inits;
        for (const GraphLink& link : next.Links())
            nextAtInit.push_back(link.node->Name());
    }
    void OnCreateConnection(const OutputPort& output, const InputPort& input) override { Note("+", output, input); }
    void OnRemoveConnection(const OutputPort& output, const InputPort& input) override { Note("-", output, input); }
    // Records the number of links the output has during the callback. The first link from a to b
    // gives "+a.next>b.previous (1)", so a new link is already counted when the nodes hear of it.
    void Note(const char* sign, const OutputPort& output, const InputPort& input) {
        connections.push_back(fmt::format("{}{}.{}>{}.{} ({})", sign, output.Node().Name(), output.Name(),
                                          input.Node().Name(), input.Name(), output.Links().size()));
    }
};

class GraphTestPair : public GraphNode {
public:
    InputPort left{"pair"};
    // States no kind and so accepts outputs of either kind, while left takes only "pair".
    InputPort right;
};

class GraphTestGraph : public NodeGraph {};

// Gives a scene object a graph of its own; the graph member comes from the base class and is
// registered below so that a scene file can fill it.
class GraphTestHolder : public SceneGraph<GraphTestGraph> {};

// These strings are the keys used in JSON and also the port names that Link, Output and Input look
// up, so renaming one breaks content and callers alike.
VELMORA_TYPE(GraphTestNode, GraphNode) {
    type.Field("next", &GraphTestNode::next);
    type.Field("branches", &GraphTestNode::branches);
    type.Field("previous", &GraphTestNode::previous);
    type.Field("partner", &GraphTestNode::partner);
    type.Field("target", &GraphTestNode::target);
    type.Field("value", &GraphTestNode::value);
}

VELMORA_TYPE(GraphTestPair, GraphNode) {
    type.Field("left", &GraphTestPair::left);
    type.Field("right", &GraphTestPair::right);
}

VELMORA_TYPE(GraphTestGraph, NodeGraph) {}

VELMORA_TYPE(GraphTestHolder, MonoBehaviour) {
    type.Field("graph", &GraphTestHolder::graph);
}

namespace {

using NodeGraphTest = GameTest;

GraphTestNode& NodeOf(const NodeGraph& graph, std::string_view name) {
    // The cast gives null both for an unknown name and for a node of another type, so either one
    // throws here instead of failing later in a test.
    auto* node = dynamic_cast<GraphTestNode*>(graph.FindNode(name));
    if (!node)
        throw MissingKeyError("no test node {}", name);
    return *node;
}

// Lists the far end of each link as "node.port", in the port's own order. For the input "previous"
// of c, linked from start and then b, it gives "start.next", "b.next".
std::vector<std::string> Ends(const GraphPort& port) {
    std::vector<std::string> ends;
    for (const GraphLink& link : port.Links())
        ends.push_back(link.node->Name() + "." + link.port->Name());
    return ends;
}

TEST_F(NodeGraphTest, LinksKeepTheirOrderAndAreSeenFromBothEnds) {
    const auto* graph = AddAsset<GraphTestGraph>("graphs/plan", R"({
        "type": "GraphTestGraph",
        "nodes": {
            // The first node names nodes that come after it.
            "start": { "type": "GraphTestNode", "position": [0, 10], "next": ["c.previous", "b"], "partner": "c" },
            "b": { "type": "GraphTestNode", "position": [300, -5.5], "next": "c", "branches": ["pair.right"] },
            "c": { "type": "GraphTestNode", "position": [100, 0], "value": 3 },
            "pair": { "type": "GraphTestPair" }
        }
    })");
    ASSERT_NE(graph, nullptr);

    std::vector<std::string> names;
    for (const auto& node : graph->Nodes())
        names.push_back(node->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"start", "b", "c", "pair"}));

    GraphTestNode& start = NodeOf(*graph, "start");
    GraphTestNode& c = NodeOf(*graph, "c");
    // The bare "b" resolves to "b.previous" because that node has a single input port. The order
    // is the one written in the file, c before b, although b is declared first.
    EXPECT_EQ(Ends(start.Output("next")), (std::vector<std::string>{"c.previous", "b.previous"}));
    // The input was never written in the file; its list is built from the outputs that point at
    // it.
    EXPECT_EQ(Ends(c.Input("previous")), (std::vector<std::string>{"start.next", "b.next"}));
    EXPECT_EQ(Ends(graph->FindNode("pair")->Input("right")), (std::vector<std::string>{"b.branches"}));
    EXPECT_FALSE(start.Output("branches").IsConnected());
    EXPECT_EQ(start.partner, &c);
    EXPECT_EQ(c.value, 3);
    EXPECT_EQ(NodeOf(*graph, "b").Position(), Vec2(300, -5.5f));
    EXPECT_EQ(&c.Graph(), graph);
    // The asset's path and the node's name joined by '#', the same form that other content uses to
    // refer to a node.
    EXPECT_EQ(c.LogName(), "graphs/plan#c");

    // Init runs once per node, after every link of the graph exists.
    EXPECT_EQ(start.nextAtInit, (std::vector<std::string>{"c", "b"}));
    EXPECT_EQ(c.inits, 1);
}

TEST_F(NodeGraphTest, NodesAreReachableFromOtherContent) {
    AddAsset<GraphTestGraph>("graphs/library", R"({
        "type": "GraphTestGraph", "nodes": { "shared": { "type": "GraphTestNode", "value": 7 } } })");
    const auto* graph = AddAsset<GraphTestGraph>("graphs/user", R"({
        "type": "GraphTestGraph", "nodes": { "user": { "type": "GraphTestNode", "partner": "graphs/library#shared" } } })");

    const GraphTestNode* partner = NodeOf(*graph, "user").partner;
    ASSERT_NE(partner, nullptr);
    EXPECT_EQ(partner->value, 7);
    // The log name carries the library's path, so the partner is the library's own node and not a
    // copy inside the user's graph.
    EXPECT_EQ(partner->LogName(), "graphs/library#shared");
}

TEST_F(NodeGraphTest, BadLinksAreReportedAndTheGoodOnesStillConnect) {
    struct Case {
        const char* link;
        const char* mistake;
    };
    // The cases cover an unknown node, a near miss with a suggestion, a misspelt port, an output
    // used as a target, a node with two inputs and no port named, and ports of different kinds.
    const std::vector<Case> cases = {
        {"phantom.previous", "no node \"phantom\""},
        {"gost", "no node \"gost\" (did you mean \"ghost\"?)"},
        {"c.previus", "no input port \"c.previus\" (did you mean \"c.previous\"?)"},
        {"start.next", "no input port \"start.next\""},
        {"pair", "the node \"pair\" has 2 input ports; name one, as in \"pair.left\""},
        {"pair.left", "the link \"pair.left\" joins a \"step\" port to a \"pair\" port"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].link);
        // Every case gets its own path, so no case meets a graph that an earlier one has loaded.
        const std::string path = "graphs/bad" + std::to_string(i);
        ExpectError(fmt::format("{}.json: nodes/start/next: {}", path, cases[i].mistake));
        // Doubled braces come out of the formatting as single ones, and the lone pair takes the
        // link under test. The bad link stands before "c", so the good one connects only if
        // loading goes on after the mistake.
        const auto* graph = AddAsset<GraphTestGraph>(path, fmt::format(R"({{
            "type": "GraphTestGraph",
            "nodes": {{
                "start": {{ "type": "GraphTestNode", "next": ["{}", "c"] }},
                "c": {{ "type": "GraphTestNode" }}, "ghost": {{ "type": "GraphTestNode" }},
                "pair": {{ "type": "GraphTestPair" }} }} }})",
                                                                       cases[i].link));
        EXPECT_EQ(Ends(NodeOf(*graph, "start").Output("next")), (std::vector<std::string>{"c.previous"}));
    }
}

TEST_F(NodeGraphTest, TheContentCheckFindsBadLinks) {
    // Holds three separate mistakes: a link to a node that does not exist, a link written on an
    // input port, and a node name with a '.', the character that parts node from port in a link.
    AddFile("graphs/broken.json", R"({ "type": "GraphTestGraph", "nodes": {
        "a": { "type": "GraphTestNode", "next": "nowhere.previous", "previous": ["a.next"] },
        "b.c": { "type": "GraphTestNode" } } })");

    const std::vector<std::string> mistakes = Content::CheckAll();
    const auto reported = [&](std::string_view text) {
        // Path and text must stand in the same entry, so a similar mistake in another file cannot
        // satisfy the check.
        return std::ranges::any_of(mistakes, [&](const std::string& line) {
            return line.find("graphs/broken.json") != std::string::npos && line.find(text) != std::string::npos;
        });
    };
    EXPECT_TRUE(reported("no node \"nowhere\"")) << testing::PrintToString(mistakes);
    EXPECT_TRUE(reported("links are written on the output port"));
    EXPECT_TRUE(reported("cannot hold '.'"));
}

TEST_F(NodeGraphTest, ASceneBoundGraphIsCopiedWithItsObject) {
    const Ref<GraphTestHolder> original = Spawn<GraphTestHolder>(R"({
        "name": "Director",
        "components": { "GraphTestHolder": { "graph": { "nodes": {
            "a": { "type": "GraphTestNode", "next": "b", "partner": "b", "target": "Gate" },
            "b": { "type": "GraphTestNode", "position": [5, 6] } } } } },
        "children": [ { "name": "Gate" } ]
    })");
    ASSERT_TRUE(original);
    // Code may rename a node once it is loaded; the copy keeps the links all the same.
    NodeOf(original->graph, "b").SetName("renamed");
    // The rename above means that links cannot be rebuilt from the names in the scene file: "b" no
    // longer names any node in the original.
    const Ref<GraphTestHolder> copy = Instantiate(original.Get());
    ASSERT_TRUE(copy);

    const GraphTestNode& a = NodeOf(copy->graph, "a");
    const GraphTestNode& b = NodeOf(copy->graph, "renamed");
    const GraphTestNode& originalA = NodeOf(original->graph, "a");
    EXPECT_NE(&a, &originalA);
    EXPECT_EQ(&a.Graph(), &copy->graph);
    ASSERT_EQ(a.Output("next").Links().size(), 1u);
    // Compares addresses, since a copy that still pointed into the original graph would show the
    // same node name.
    EXPECT_EQ(a.Output("next").Links()[0].node, &b);
    EXPECT_EQ(a.partner, &b);
    EXPECT_EQ(b.Position(), Vec2(5, 6));
    // A reference to an object inside the copied hierarchy follows the copy to its own Gate, while
    // the original keeps the one it had.
    EXPECT_EQ(a.target, copy->GetObject().Find("Gate"));
    EXPECT_EQ(originalA.target, original->GetObject().Find("Gate"));
    // A single entry shows that Init ran on the copy with its links in place, and that the
    // original's record, "b", was not carried over.
    EXPECT_EQ(a.nextAtInit, (std::vector<std::string>{"renamed"}));
    EXPECT_EQ(originalA.Output("next").Links()[0].node, &NodeOf(original->graph, "renamed"));
}

TEST_F(NodeGraphTest, BothEndsHearOfLinksMadeAndTakenAwayAfterLoading) {
    GraphTestGraph graph;
    auto& a = graph.AddNode<GraphTestNode>("a");
    auto& b = graph.AddNode<GraphTestNode>("b");
    graph.Link(a, "next", b, "previous");
    graph.Link(a, "next", a, "previous");
    // Unlink tells by its result whether there was a link to remove, so asking twice is no error.
    EXPECT_TRUE(graph.Unlink(a, "next", b, "previous"));
    EXPECT_FALSE(graph.Unlink(a, "next", b, "previous")) << "there is no such link any more";

    // The count goes 1, 2, and back to 1 when the link to b is removed, so a removed link is
    // already gone when the nodes are told. For the link to itself, a is both ends and still gets
    // one entry.
    EXPECT_EQ(a.connections,
              (std::vector<std::string>{"+a.next>b.previous (1)", "+a.next>a.previous (2)", "-a.next>b.previous (1)"}))
        << "a link to its own node is told once";
    EXPECT_EQ(b.connections, (std::vector<std::string>{"+a.next>b.previous (1)", "-a.next>b.previous (1)"}));
    EXPECT_EQ(Ends(a.Output("next")), std::vector<std::string>{"a.previous"});
    EXPECT_TRUE(Ends(b.Input("previous")).empty());
}

TEST_F(NodeGraphTest, CodeMayAddAndLinkNodes) {
    GraphTestGraph graph;
    // The references are used again after more nodes have been added, so adding a node must not
    // move the existing ones.
    auto& a = graph.AddNode<GraphTestNode>("a", {1, 2});
    auto& b = graph.AddNode<GraphTestNode>("b");
    graph.Link(a, "next", b, "previous");
    graph.Link(a, "next", a, "previous");

    EXPECT_EQ(Ends(a.Output("next")), (std::vector<std::string>{"b.previous", "a.previous"}));
    EXPECT_EQ(Ends(b.Input("previous")), (std::vector<std::string>{"a.next"}));
    EXPECT_EQ(a.Position(), Vec2(1, 2));

    // A name must be unique within its graph and free of '.', as links find their nodes by it.
    EXPECT_THROW(graph.AddNode<GraphTestNode>("a"), ArgumentError);
    EXPECT_THROW(graph.AddNode<GraphTestNode>("a.b"), ArgumentError);
    // Ports are looked up by direction: "previous" is no output and "next" is no input, so each
    // counts as missing even though the node has a port of that name.
    EXPECT_THROW(graph.Link(a, "previous", b, "previous"), MissingKeyError);
    EXPECT_THROW(graph.Link(a, "next", b, "next"), MissingKeyError);
    auto& pair = graph.AddNode<GraphTestPair>("pair");
    // Both ports exist but their kinds differ, "step" against "pair", which makes this a bad
    // argument and not a missing key. The same output may join "right", which states no kind.
    EXPECT_THROW(graph.Link(a, "next", pair, "left"), ArgumentError);
    graph.Link(a, "next", pair, "right");
    graph.Link(a, "branches", pair, "left");
    EXPECT_THROW(a.Input("missing"), MissingKeyError);
}

} // namespace
} // namespace Velmora
