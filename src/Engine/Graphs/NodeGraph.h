#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Content/Codecs.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Log.h"

#include <string_view>

// Node graphs: named nodes whose ports are linked, written in content like this:
//
//     { "type": "CommandGraph",
//       "nodes": {
//         "start": { "type": "CommandGraphStartingNode", "position": [0, 0], "startNode": "intro" },
//         "intro": { "type": "SequenceNode", "position": [200, 0], "commands": ["wait.parent", "bow"] },
//         "wait":  { "type": "WaitNode", "position": [400, -50], "time": 2 },
//         "bow":   { "type": "AnimateNode", "position": [400, 50], "id": "bow" } } }
//
// A port is a described field of type OutputPort or InputPort and has the field's name. Links are written on the
// output port, in order, as "node.port", or as "node" when that node has a single input port; each input port also
// knows its links, in the order they were read. A port may have a kind, and then links only with its own kind. The
// nodes keep their order, their names and their positions, which some graphs use to order what they run. A node's other
// fields may name a node of the same graph ("intro") or of another graph ("graphs/traps#intro").
//
// A graph is an asset, or lives inside a component (SceneGraph) when its nodes refer to objects of a scene; it is
// then copied with the scene. Either way each node's Init runs once all links exist.

namespace Velmora {

class GraphNode;
class NodeGraph;
class GraphPort;

namespace Detail {
struct GraphNodes;
}

/// One end of a link, seen from the other end.
struct GraphLink {
    GraphNode* node = nullptr;
    GraphPort* port = nullptr;
};

/// A port. Given a kind, it links only with ports of the same kind or of none: `OutputPort next{"step"};`.
class GraphPort {
public:
    explicit GraphPort(std::string kind = {}) : kind_(std::move(kind)) {}
    GraphPort(const GraphPort&) = delete;
    GraphPort& operator=(const GraphPort&) = delete;

    const std::string& Name() const { return name_; }
    const std::string& Kind() const { return kind_; }
    bool Accepts(const GraphPort& other) const { return kind_.empty() || other.kind_.empty() || kind_ == other.kind_; }
    GraphNode& Node() const { return *node_; }
    bool IsOutput() const { return output_; }
    /// In the order they were made.
    const std::vector<GraphLink>& Links() const { return links_; }
    bool IsConnected() const { return !links_.empty(); }

private:
    friend class GraphNode;
    friend class NodeGraph;

    std::string name_;
    std::string kind_;
    GraphNode* node_ = nullptr;
    bool output_ = false;
    std::vector<GraphLink> links_;
};

class OutputPort : public GraphPort {
public:
    using GraphPort::GraphPort;

private:
    friend class NodeGraph;
    friend struct Codec<OutputPort>;

    /// As content wrote them; they are resolved when the graph connects.
    std::vector<std::string> targets_;
};

class InputPort : public GraphPort {
public:
    using GraphPort::GraphPort;
};

/// The sub-category under which a node type is listed in graph menus. A node type names its own:
///
///     static constexpr NodeSubcategory subcategory{"Player"};
class NodeSubcategory {
public:
    constexpr explicit NodeSubcategory(std::string_view name) : name_(name) {}
    constexpr std::string_view GetName() const { return name_; }

private:
    std::string_view name_;
};

/// Base of the nodes that the game's graphs are made of. Hold nodes as `T*`: their graph owns them.
class GraphNode : public Object {
public:
    GraphNode() = default;
    GraphNode(const GraphNode&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    std::string LogName() const override;
    /// Where the node stands in the graph's layout.
    Vec2 Position() const { return position_; }
    void SetPosition(Vec2 position) { position_ = position; }
    NodeGraph& Graph() const { return *graph_; }

    /// Output ports first, each side in the order of the fields.
    const std::vector<GraphPort*>& Ports() const { return ports_; }
    GraphPort* FindPort(std::string_view name) const;
    // Both throw MissingKeyError when the node has no such port.
    const OutputPort& Output(std::string_view name) const;
    const InputPort& Input(std::string_view name) const;

private:
    VELMORA_DESCRIBED;
    friend class NodeGraph;
    friend struct Codec<Detail::GraphNodes>;

    /// Runs once the node's graph has been loaded or copied and all its links exist, in the order of the nodes.
    virtual void Init() {}
    /// A link made or taken away later (NodeGraph::Link, NodeGraph::Unlink), told to both of its nodes once both
    /// ports show the change; `output` and `input` are its two ends. Loading and copying tell nothing: Init follows.
    virtual void OnCreateConnection(const OutputPort&, const InputPort&) {}
    virtual void OnRemoveConnection(const OutputPort&, const InputPort&) {}
    void OnLoaded() final { Init(); }
    void CollectPorts();

    std::string name_;
    Vec2 position_;
    NodeGraph* graph_ = nullptr;
    std::vector<GraphPort*> ports_;
};

namespace Detail {
/// The nodes of one graph, read and copied in two passes so that nodes may name nodes that come later.
struct GraphNodes {
    NodeGraph* graph = nullptr;
    std::vector<std::unique_ptr<GraphNode>> nodes;
};
} // namespace Detail

template <>
struct Codec<OutputPort> {
    static void Read(const Json& json, OutputPort& port, LoadContext& context);
    static void Copy(const OutputPort& from, OutputPort& to, CopyContext* context);
    static Json Write(const OutputPort& port);
};

template <>
struct Codec<InputPort> {
    static void Read(const Json& json, InputPort& port, LoadContext& context);
    static void Copy(const InputPort&, InputPort&, CopyContext*) {}
    static Json Write(const InputPort&) { return {}; }
};

template <>
struct Codec<Detail::GraphNodes> {
    static void Read(const Json& json, Detail::GraphNodes& nodes, LoadContext& context);
    static void Copy(const Detail::GraphNodes& from, Detail::GraphNodes& to, CopyContext* context);
};

/// A graph of nodes. The game's graph types derive from it and add their own fields.
class NodeGraph : public Asset {
public:
    NodeGraph();

    /// In the order content gave them, then those added.
    const std::vector<std::unique_ptr<GraphNode>>& Nodes() const { return nodes_.nodes; }
    GraphNode* FindNode(std::string_view name) const;
    Object* FindPart(std::string_view part) override { return FindNode(part); }

    /// Adds a node at the end, without links; its Init is not called. Throws ArgumentError for a name that the graph
    /// already has.
    GraphNode& AddNode(std::unique_ptr<GraphNode> node, std::string name, Vec2 position = {});
    template <std::derived_from<GraphNode> T>
    T& AddNode(std::string name, Vec2 position = {}) {
        return static_cast<T&>(AddNode(std::make_unique<T>(), std::move(name), position));
    }
    /// Adds a link at the end of both ports' lists. Throws MissingKeyError for a missing port, and ArgumentError for
    /// ports of different kinds.
    void Link(GraphNode& from, std::string_view output, GraphNode& to, std::string_view input);
    /// Takes away the first link between the two ports; false, telling nobody, when there is none. Throws
    /// MissingKeyError for a missing port.
    bool Unlink(GraphNode& from, std::string_view output, GraphNode& to, std::string_view input);

private:
    VELMORA_DESCRIBED;
    friend struct Codec<Detail::GraphNodes>;

    /// Resolves every output port's links and fills the input ports. Mistakes go to `context` when there is one.
    void Connect(const LoadContext* context);
    /// Gives this graph, a fresh copy of `original`, the same links, node by node and port by port.
    void CopyLinks(const NodeGraph& original);
    void ClearLinks();
    GraphLink Resolve(const GraphNode& from, const OutputPort& output, std::string_view target,
                      const LoadContext* context) const;
    GraphLink Find(const GraphNode& from, std::string_view target, const LoadContext* context) const;

    Detail::GraphNodes nodes_;
};

/// A component that holds a graph of its own, for graphs whose nodes refer to objects of its scene:
/// `"components": { "ContinuityDirector": { "graph": { "nodes": {...} } } }`. Describe `graph` in the subclass.
template <std::derived_from<NodeGraph> G>
class SceneGraph : public MonoBehaviour {
public:
    G graph;
};

} // namespace Velmora
