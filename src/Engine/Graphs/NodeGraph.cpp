#include "Engine/Graphs/NodeGraph.h"

#include "Engine/Content/Type.h"

#include <algorithm>

namespace Velmora {

VELMORA_TYPE(NodeGraph, Asset) {
    type.Field("nodes", &NodeGraph::nodes_);
}

namespace {

constexpr char PortSeparator = '.';

std::vector<std::string> NodeNames(const std::vector<std::unique_ptr<GraphNode>>& nodes) {
    std::vector<std::string> names;
    for (const auto& node : nodes)
        names.push_back(node->Name());
    return names;
}

std::vector<GraphPort*> InputsOf(const GraphNode& node) {
    std::vector<GraphPort*> inputs;
    for (GraphPort* port : node.Ports())
        if (!port->IsOutput())
            inputs.push_back(port);
    return inputs;
}

/// As links name them: "node.port".
std::vector<std::string> PortNames(std::string_view node, const std::vector<GraphPort*>& ports) {
    std::vector<std::string> names;
    for (const GraphPort* port : ports)
        names.push_back(fmt::format("{}{}{}", node, PortSeparator, port->Name()));
    return names;
}

void CheckNodeName(std::string_view name) {
    if (name.empty() || name.find(PortSeparator) != std::string_view::npos)
        throw ArgumentError("\"{}\" is no name for a node: it must be given and cannot hold '{}'", name, PortSeparator);
}

} // namespace

NodeGraph::NodeGraph() {
    nodes_.graph = this;
}

GraphNode* NodeGraph::FindNode(std::string_view name) const {
    for (const auto& node : nodes_.nodes)
        if (node->Name() == name)
            return node.get();
    return nullptr;
}

GraphNode& NodeGraph::AddNode(std::unique_ptr<GraphNode> node, std::string name, Vec2 position) {
    CheckNodeName(name);
    if (FindNode(name))
        throw ArgumentError("{} already has a node \"{}\"", LogName(), name);
    node->name_ = std::move(name);
    node->position_ = position;
    node->graph_ = this;
    node->CollectPorts();
    return *nodes_.nodes.emplace_back(std::move(node));
}

void NodeGraph::Link(GraphNode& from, std::string_view output, GraphNode& to, std::string_view input) {
    if (&from.Graph() != this || &to.Graph() != this)
        throw ArgumentError("{} can only link its own nodes", LogName());
    auto& out = const_cast<OutputPort&>(from.Output(output));
    auto& in = const_cast<InputPort&>(to.Input(input));
    if (!out.Accepts(in))
        throw ArgumentError("{} cannot link a \"{}\" port to a \"{}\" port", LogName(), out.Kind(), in.Kind());
    out.targets_.push_back(to.Name() + PortSeparator + in.Name());
    out.links_.push_back({&to, &in});
    in.links_.push_back({&from, &out});
    from.OnCreateConnection(out, in);
    if (&to != &from)
        to.OnCreateConnection(out, in);
}

bool NodeGraph::Unlink(GraphNode& from, std::string_view output, GraphNode& to, std::string_view input) {
    auto& out = const_cast<OutputPort&>(from.Output(output));
    auto& in = const_cast<InputPort&>(to.Input(input));
    const auto outLink = std::ranges::find_if(out.links_, [&](const GraphLink& link) { return link.port == &in; });
    if (outLink == out.links_.end())
        return false;
    out.links_.erase(outLink);
    // As content may have written it: "node.port", or "node" for a node of one input port.
    const std::string full = to.Name() + PortSeparator + in.Name();
    const auto target = std::ranges::find_if(out.targets_, [&](const std::string& written) {
        return written == full || (written == to.Name() && Resolve(from, out, written, nullptr).port == &in);
    });
    if (target != out.targets_.end())
        out.targets_.erase(target);
    const auto inLink = std::ranges::find_if(in.links_, [&](const GraphLink& link) { return link.port == &out; });
    if (inLink != in.links_.end())
        in.links_.erase(inLink);
    from.OnRemoveConnection(out, in);
    if (&to != &from)
        to.OnRemoveConnection(out, in);
    return true;
}

void NodeGraph::ClearLinks() {
    for (const auto& node : nodes_.nodes) {
        node->graph_ = this;
        node->CollectPorts();
        for (GraphPort* port : node->Ports())
            port->links_.clear();
    }
}

void NodeGraph::Connect(const LoadContext* context) {
    ClearLinks();
    for (const auto& node : nodes_.nodes) {
        for (GraphPort* port : node->Ports()) {
            if (!port->IsOutput())
                continue;
            auto& output = static_cast<OutputPort&>(*port);
            std::optional<LoadContext> place;
            if (context)
                place = context->At(node->Name()).At(output.Name());
            for (const std::string& target : output.targets_) {
                const GraphLink link = Resolve(*node, output, target, place ? &*place : nullptr);
                if (!link.node)
                    continue;
                output.links_.push_back(link);
                link.port->links_.push_back({node.get(), &output});
            }
        }
    }
}

void NodeGraph::CopyLinks(const NodeGraph& original) {
    ClearLinks();
    const auto positionOf = [](const auto& list, const auto* item) {
        const auto found = std::find_if(list.begin(), list.end(), [&](const auto& entry) { return &*entry == item; });
        return static_cast<std::size_t>(found - list.begin());
    };
    const auto& originals = original.Nodes();
    for (std::size_t from = 0; from < originals.size(); ++from) {
        const std::vector<GraphPort*>& ports = originals[from]->Ports();
        for (std::size_t out = 0; out < ports.size(); ++out) {
            for (const GraphLink& link : ports[out]->Links()) {
                if (!ports[out]->IsOutput())
                    break;
                GraphNode& target = *nodes_.nodes[positionOf(originals, link.node)];
                GraphPort* input = target.Ports()[positionOf(link.node->Ports(), link.port)];
                GraphPort* output = nodes_.nodes[from]->Ports()[out];
                output->links_.push_back({&target, input});
                input->links_.push_back({nodes_.nodes[from].get(), output});
            }
        }
    }
}

GraphLink NodeGraph::Resolve(const GraphNode& from, const OutputPort& output, std::string_view target,
                             const LoadContext* context) const {
    GraphLink link = Find(from, target, context);
    if (link.port && !output.Accepts(*link.port)) {
        const std::string mistake = fmt::format("the link \"{}\" joins a \"{}\" port to a \"{}\" port", target,
                                                output.Kind(), link.port->Kind());
        if (context)
            context->Report(mistake);
        else
            Log::Error("{}: {}", from.LogName(), mistake);
        return {};
    }
    return link;
}

GraphLink NodeGraph::Find(const GraphNode& from, std::string_view target, const LoadContext* context) const {
    const auto report = [&](const std::string& mistake) {
        if (context)
            context->Report(mistake);
        else
            Log::Error("{}: {}", from.LogName(), mistake);
    };
    std::string_view nodeName = target;
    std::string_view portName;
    GraphNode* node = FindNode(target);
    if (const std::size_t separator = target.rfind(PortSeparator); !node && separator != std::string_view::npos) {
        nodeName = target.substr(0, separator);
        portName = target.substr(separator + 1);
        node = FindNode(nodeName);
    }
    if (!node) {
        if (context)
            context->ReportUnknown("node", nodeName, NodeNames(nodes_.nodes));
        else
            report(fmt::format("the link \"{}\" leads to no node", target));
        return {};
    }
    const std::vector<GraphPort*> inputs = InputsOf(*node);
    if (portName.empty()) {
        if (inputs.size() == 1)
            return {node, inputs.front()};
        report(fmt::format("the node \"{}\" has {} input ports; name one, as in \"{}.{}\"", nodeName, inputs.size(),
                           nodeName, inputs.empty() ? "port" : inputs.front()->Name()));
        return {};
    }
    for (GraphPort* input : inputs)
        if (input->Name() == portName)
            return {node, input};
    if (context)
        context->ReportUnknown("input port", target, PortNames(nodeName, inputs));
    else
        report(fmt::format("no input port \"{}\"", target));
    return {};
}

void Codec<Detail::GraphNodes>::Read(const Json& json, Detail::GraphNodes& nodes, LoadContext& context) {
    nodes.nodes.clear();
    if (json.IsNull())
        return;
    if (!json.IsObject()) {
        context.Report("a graph's nodes are an object of named nodes");
        return;
    }
    NodeGraph& graph = *nodes.graph;
    std::vector<const Json*> descriptions;
    for (const auto& [name, description] : json.AsObject()) {
        const LoadContext place = context.At(name);
        if (name.find(PortSeparator) != std::string::npos) {
            place.Report(
                fmt::format("a node's name cannot hold '{}', which parts node and port in links", PortSeparator));
            continue;
        }
        std::unique_ptr<Object> made = place.Create(description, typeid(GraphNode), Content::Detail::Cast<GraphNode>);
        auto* node = dynamic_cast<GraphNode*>(made.get());
        if (!node)
            continue;
        made.release();
        node->name_ = name;
        node->graph_ = &graph;
        nodes.nodes.emplace_back(node);
        descriptions.push_back(&description);
    }
    // Fields may name any node of the graph, also one further down, now that all of them exist.
    LoadContext named = context;
    named.localNames = [&graph, outer = context.localNames](std::string_view name) -> Object* {
        if (GraphNode* node = graph.FindNode(name))
            return node;
        return outer ? outer(name) : nullptr;
    };
    for (std::size_t i = 0; i < nodes.nodes.size(); ++i)
        named.At(nodes.nodes[i]->Name()).ReadObject(*descriptions[i], *nodes.nodes[i]);
    context.Defer([&graph, context] { graph.Connect(&context); });
}

void Codec<Detail::GraphNodes>::Copy(const Detail::GraphNodes& from, Detail::GraphNodes& to, CopyContext* context) {
    to.nodes.clear();
    // Every copy exists before any field is copied, so that references between nodes are re-pointed.
    for (const auto& original : from.nodes) {
        const TypeInfo& info = TypeInfo::Of(typeid(*original));
        if (!info.create)
            throw InvalidOperationError("The node type {} cannot be copied", info.name);
        std::unique_ptr<Object> made = info.create();
        auto* copy = dynamic_cast<GraphNode*>(made.get());
        made.release();
        to.nodes.emplace_back(copy);
        copy->name_ = original->name_;
        copy->position_ = original->position_;
        copy->graph_ = to.graph;
        if (context)
            context->Map(*original, *copy);
    }
    for (std::size_t i = 0; i < from.nodes.size(); ++i)
        TypeInfo::Of(typeid(*from.nodes[i]))
            .CopyFields(dynamic_cast<const void*>(from.nodes[i].get()), dynamic_cast<void*>(to.nodes[i].get()),
                        context);
    NodeGraph* graph = to.graph;
    const NodeGraph* original = from.graph;
    if (context) {
        context->Defer([graph, original] { graph->CopyLinks(*original); });
        return;
    }
    graph->CopyLinks(*original);
    for (const auto& node : graph->Nodes())
        node->Init();
}

} // namespace Velmora
