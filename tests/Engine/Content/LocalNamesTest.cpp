/*
 * Builds an asset whose nodes point at each other by name and checks that loading and cloning both
 * keep those links inside the graph. The codec works in two passes each way: first it makes every
 * node, then it fills in fields, so a link may name a node that comes later or the node itself.
 * Names are resolved through localNames while reading and through the CopyContext map while
 * copying.
 */
#include "Engine/Content/Type.h"
#include "Support/GameTest.h"

// A graph's nodes name each other by name, as node graphs in content do: the pieces that the engine offers for it are
// Create, ReadObject and localNames.

namespace Velmora {
namespace {

class GraphNode : public Object {
public:
    float x = 0;
    GraphNode* next = nullptr;
    std::vector<GraphNode*> links;
    int loads = 0;
    // Records how many links were present when OnLoaded ran, which shows whether the hook came
    // after linking.
    std::size_t linksWhenLoaded = 0;

    void OnLoaded() override {
        ++loads;
        linksWhenLoaded = links.size();
    }
};

struct GraphNodes {
    OrderedMap<std::string, std::unique_ptr<GraphNode>> byName;
};

} // namespace

template <>
struct Codec<GraphNodes> {
    // Every node exists before any reads its links.
    static void Read(const Json& json, GraphNodes& nodes, LoadContext& context) {
        // A description for which Create returns null is skipped, so that node has no entry in
        // byName.
        for (const auto& [name, description] : json.AsObject())
            if (auto made = context.At(name).Create(description, typeid(GraphNode), Content::Detail::Cast<GraphNode>))
                nodes.byName[name].reset(static_cast<GraphNode*>(made.release()));
        // The lookup goes into a copy of the context, so the caller's own context does not gain
        // these names. The lambda holds nodes by reference and must not outlive this call.
        LoadContext inner = context;
        inner.localNames = [&nodes](std::string_view name) -> Object* {
            const auto* found = nodes.byName.Find(name);
            return found ? found->get() : nullptr;
        };
        // Walks the nodes that were made, not the JSON, so a node that failed above is not looked
        // up here.
        for (const auto& [name, node] : nodes.byName)
            inner.At(name).ReadObject(json.At(name), *node);
    }
    // Likewise every copy exists before links are re-pointed at them.
    static void Copy(const GraphNodes& from, GraphNodes& to, CopyContext* context) {
        to.byName.clear();
        for (const auto& [name, node] : from.byName) {
            std::unique_ptr<Object> made = TypeInfo::Of(typeid(*node)).create();
            // Records the pair before any field is copied, so that a pointer to the old node can
            // be swapped for the new one.
            if (context)
                context->Map(*node, *made);
            to.byName[name].reset(static_cast<GraphNode*>(made.release()));
        }
        // Needs the complete set in `to`: copying "start" first already refers to "end" and
        // "middle".
        for (const auto& [name, node] : from.byName)
            TypeInfo::Of(typeid(*node)).CopyFields(node.get(), to.byName.At(name).get(), context);
    }
};

namespace {

class TestGraph : public Asset {
public:
    GraphNodes nodes;

    GraphNode& Node(std::string_view name) { return *nodes.byName.At(name); }
};

} // namespace

VELMORA_TYPE(GraphNode) {
    type.Field("x", &GraphNode::x);
    type.Field("next", &GraphNode::next);
    type.Field("links", &GraphNode::links);
}

VELMORA_TYPE(TestGraph, Asset) {
    type.Field("nodes", &TestGraph::nodes);
}

namespace {

using LocalNamesTest = GameTest;

TEST_F(LocalNamesTest, NodesNameEachOtherAndInitialiseOnceAllAreLinked) {
    // "start" links forwards to "end" and also to itself, while "nowhere" names no node and must
    // be reported with its path.
    AddFile("graphs/walk.json", R"({"type": "TestGraph", "nodes": {
        "start": {"x": 1, "next": "end", "links": ["end", "middle", "start"]},
        "middle": {"x": 2, "next": "nowhere"},
        "end": {"x": 3}
    }})");
    ExpectError(R"(graphs/walk.json: nodes/middle/next: no asset "nowhere")");
    TestGraph& graph = *Content::Load<TestGraph>("graphs/walk");
    GraphNode& start = graph.Node("start");
    EXPECT_EQ(start.next, &graph.Node("end"));
    EXPECT_EQ(start.links, (std::vector<GraphNode*>{&graph.Node("end"), &graph.Node("middle"), &start}));
    // The bad name leaves a null pointer and the rest of the graph still loads.
    EXPECT_EQ(graph.Node("middle").next, nullptr);
    EXPECT_EQ(start.loads, 1);
    EXPECT_EQ(start.linksWhenLoaded, 3u);
    EXPECT_EQ(graph.nodes.byName.begin()->first, "start");

    CopyContext context;
    const std::unique_ptr<Object> copy = CloneObject(graph, &context);
    context.Finish();
    TestGraph& copied = dynamic_cast<TestGraph&>(*copy);
    EXPECT_EQ(copied.Node("start").next, &copied.Node("end"));
    // Entry 2 was the node's link to itself, so it must now be the copied node and not the
    // original.
    EXPECT_EQ(copied.Node("start").links[2], &copied.Node("start"));
    EXPECT_EQ(copied.Node("end").x, 3.0f);
    // The counter is not a described field, so 1 means that the copy's own OnLoaded ran once.
    EXPECT_EQ(copied.Node("start").loads, 1);
}

} // namespace
} // namespace Velmora
