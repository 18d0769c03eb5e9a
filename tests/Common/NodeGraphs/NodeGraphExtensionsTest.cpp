/*
 * Checks the helpers that look up nodes through ports, follow paths, find or create a starting
 * node and hand a context object to getter nodes. It uses small probe nodes and a probe graph,
 * registered so that JSON can create them. Links are written on output ports, and the tests read
 * them from both ends. Context tests set an object on the graph and then ask the label node for
 * its value, which reads that object and applies its invert flag.
 */
#include "Support/GameTest.h"

#include "Common/NodeGraphs/NodeGraphExtensions.h"
#include "Common/NodeGraphs/ValueNodes.h"
#include "Engine/Content/Type.h"

namespace Velmora {

using namespace Common;

class ProbeStepNode : public GraphNode {
public:
    OutputPort next;
    OutputPort first;
    // The JSON below never fills this port; links written on another node's outputs show up here,
    // as those of start and b do on c.
    InputPort previous;
};

class ProbeOtherNode : public GraphNode {
public:
    InputPort previous;
};

class ProbeContextGraph : public NodeGraph, public IContextProviderOf<Object> {
public:
    Object* Context() const override { return context_; }
    void SetContext(Object* context) override { context_ = context; }

private:
    // Not owned, so an object set here must live as long as nodes may read it.
    Object* context_ = nullptr;
};

class ProbeNamed : public Object {
public:
    std::string label;
};

class ProbeHasLabel : public BooleanGetterNode<ProbeNamed> {
    bool Evaluate(ProbeNamed& item) const override { return !item.label.empty(); }
};

VELMORA_TYPE(ProbeStepNode, GraphNode) {
    type.Field("next", &ProbeStepNode::next);
    type.Field("first", &ProbeStepNode::first);
    type.Field("previous", &ProbeStepNode::previous);
}
VELMORA_TYPE(ProbeOtherNode, GraphNode) {
    type.Field("previous", &ProbeOtherNode::previous);
}
VELMORA_TYPE(ProbeContextGraph, NodeGraph) {}
VELMORA_TYPE(ProbeHasLabel, BooleanNode) {
    // The type is registered with BooleanNode as its parent, so the fields of the template between
    // them are added here.
    BooleanGetterNode<ProbeNamed>::DescribeFields(type);
}

namespace {

using namespace NodeGraphExtensions;

class NodeGraphExtensionsTest : public GameTest {
protected:
    // The next port of start lists a node of another type before b, which makes the type filter
    // matter, and c is reached both from start, by its first port, and from b.
    const ProbeContextGraph& Chain() {
        return *AddAsset<ProbeContextGraph>("graphs/chain", R"({"type": "ProbeContextGraph", "nodes": {
            "start": {"type": "ProbeStepNode", "first": "c", "next": ["odd", "b"]},
            "odd":   {"type": "ProbeOtherNode"},
            "b":     {"type": "ProbeStepNode", "next": "c"},
            "c":     {"type": "ProbeStepNode", "next": "d"},
            "d":     {"type": "ProbeStepNode"},
            "label": {"type": "ProbeHasLabel", "invert": true}}})");
    }

    static std::vector<std::string> Names(const std::vector<ProbeStepNode*>& nodes) {
        std::vector<std::string> names;
        for (const ProbeStepNode* node : nodes)
            names.push_back(node->Name());
        return names;
    }
};

TEST_F(NodeGraphExtensionsTest, PortLookupsSkipNodesOfOtherTypes) {
    const auto& graph = Chain();
    const GraphNode& start = *graph.FindNode("start");
    EXPECT_EQ(GetOutput<ProbeStepNode>(start, "next")->Name(), "b");
    EXPECT_EQ(GetOutput<ProbeOtherNode>(start, "next")->Name(), "odd");
    EXPECT_EQ(Names(GetOutputsArray<ProbeStepNode>(start, "next")), std::vector<std::string>{"b"});
    EXPECT_TRUE(GetOutputsArray<ProbeStepNode>(*graph.FindNode("d"), "next").empty());
    EXPECT_EQ(GetInputNode<ProbeStepNode>(*graph.FindNode("c"), "previous")->Name(), "start");
    int walked = 0;
    for (ProbeStepNode* node : GetInputNodesEnumerable<ProbeStepNode>(*graph.FindNode("c"), "previous"))
        walked += node != nullptr;
    EXPECT_EQ(walked, 2);
    EXPECT_THROW(GetOutput<ProbeStepNode>(start, "missing"), MissingKeyError);
    EXPECT_FALSE(IsNodeOpenInEditor(start));
}

TEST_F(NodeGraphExtensionsTest, PathsFollowTheNextPortFromTheFirst) {
    const auto& graph = Chain();
    const GraphNode& start = *graph.FindNode("start");
    // The starting node is not part of its own path, and odd is passed over although it comes
    // first.
    EXPECT_EQ(Names(GetPath<ProbeStepNode>(start, "next")), (std::vector<std::string>{"b", "c", "d"}));
    // The third argument names the port for the first hop alone, so the path jumps to c and then
    // follows next.
    EXPECT_EQ(Names(GetPath<ProbeStepNode>(start, "next", "first")), (std::vector<std::string>{"c", "d"}));
    EXPECT_TRUE(GetPath<ProbeStepNode>(*graph.FindNode("d"), "next").empty());
    std::vector<ProbeStepNode*> lazy;
    for (ProbeStepNode* node : GetPathEnumerable<ProbeStepNode>(start, "next"))
        lazy.push_back(node);
    EXPECT_EQ(Names(lazy), (std::vector<std::string>{"b", "c", "d"}));
}

TEST_F(NodeGraphExtensionsTest, FindAndSetUpTheStartingNode) {
    auto& graph = const_cast<ProbeContextGraph&>(Chain());
    EXPECT_EQ(FindNode<ProbeStepNode>(graph)->Name(), "start");
    EXPECT_EQ(FindNode<ProbeStepNode>(graph, [](const ProbeStepNode& node) { return node.Name() == "c"; })->Name(),
              "c");
    const std::size_t count = graph.Nodes().size();
    // The first node already has the wanted type, so it is reused and renamed after the graph
    // instead of a second one being added.
    ProbeStepNode& first = SetupStartingNode<ProbeStepNode>(graph);
    EXPECT_EQ(&first, graph.Nodes().front().get());
    EXPECT_EQ(first.Name(), graph.Name());
    EXPECT_EQ(graph.Nodes().size(), count);

    auto& empty = *AddAsset<ProbeContextGraph>("graphs/fresh", R"({"type": "ProbeContextGraph"})");
    // An empty graph gets a new node, named after the last part of the asset's path.
    ProbeOtherNode& made = SetupStartingNode<ProbeOtherNode>(empty);
    EXPECT_EQ(&made.Graph(), &empty);
    EXPECT_EQ(made.Name(), "fresh");
    EXPECT_EQ(empty.Nodes().size(), 1u);
}

// A context that is itself a ProbeNamed and also hands out another one.
class ProbeWrapping : public ProbeNamed, public IContext<ProbeNamed> {
public:
    ProbeNamed inner;
    ProbeNamed* Item() const override { return const_cast<ProbeNamed*>(&inner); }
};

TEST_F(NodeGraphExtensionsTest, GetterNodesReadTheirGraphsContext) {
    auto& graph = const_cast<ProbeContextGraph&>(Chain());
    const auto& label = static_cast<const ProbeHasLabel&>(*graph.FindNode("label"));
    ProbeWrapping wrapping;
    wrapping.label = "outer";
    bool result = true;
    // Reading the outer object would give false, as its label is set and the node inverts. The
    // context is in place for the callback and gone again afterwards.
    ContextExtensions::WrapWithContext<Object>(graph, &wrapping, [&] { result = label.GetValue(); });
    // The item wins over the context itself: the inner one has no label, and the node inverts.
    EXPECT_TRUE(result);
    EXPECT_EQ(graph.Context(), nullptr);

    ProbeNamed plain;
    plain.label = "x";
    graph.SetContext(&plain);
    EXPECT_FALSE(label.GetValue());

    Object unrelated;
    graph.SetContext(&unrelated);
    try {
        label.GetValue();
        // The message is checked as well, which needs a catch block, so the case where nothing is
        // thrown has to fail by hand.
        ADD_FAILURE() << "no error";
    } catch (const ArgumentError& error) {
        EXPECT_STREQ(error.what(),
                     "Incorrect Context setup for ProbeHasLabel. It Requires a context of type ProbeNamed");
    }
}

TEST_F(NodeGraphExtensionsTest, AGraphWithoutContextIsACastError) {
    AddAsset<NodeGraph>("graphs/plain", R"({"type": "NodeGraph", "nodes": {"label": {"type": "ProbeHasLabel"}}})");
    const auto* graph = Content::Load<NodeGraph>("graphs/plain");
    // This graph type provides no context at all, which is a different error from holding one of
    // the wrong type.
    EXPECT_THROW(static_cast<const ProbeHasLabel&>(*graph->FindNode("label")).GetValue(), InvalidCastError);
}

TEST_F(NodeGraphExtensionsTest, ASceneObjectContextHandsOutItsObject) {
    const Ref<SceneObject> object = SceneObject::Create("Crate");
    const BasicSceneObjectContext context(object);
    EXPECT_EQ(context.Item(), object.Get());
}

} // namespace
} // namespace Velmora
