#include "Engine/Graphs/NodeGraph.h"

#include "Engine/Content/Type.h"

namespace Velmora {

VELMORA_TYPE(GraphNode) {
    type.Field("position", &GraphNode::position_);
}

std::string GraphNode::LogName() const {
    return graph_ ? graph_->LogName() + "#" + name_ : name_;
}

GraphPort* GraphNode::FindPort(std::string_view name) const {
    for (GraphPort* port : ports_)
        if (port->Name() == name)
            return port;
    return nullptr;
}

const OutputPort& GraphNode::Output(std::string_view name) const {
    GraphPort* port = FindPort(name);
    if (!port || !port->IsOutput())
        throw MissingKeyError("{} has no output port \"{}\"", LogName(), name);
    return static_cast<const OutputPort&>(*port);
}

const InputPort& GraphNode::Input(std::string_view name) const {
    GraphPort* port = FindPort(name);
    if (!port || port->IsOutput())
        throw MissingKeyError("{} has no input port \"{}\"", LogName(), name);
    return static_cast<const InputPort&>(*port);
}

void GraphNode::CollectPorts() {
    ports_.clear();
    std::vector<GraphPort*> inputs;
    TypeInfo::Of(typeid(*this)).ForEachField(dynamic_cast<void*>(this), [&](BoundField field) {
        const bool output = field.info->type == &ValueTypeOf<OutputPort>;
        if (!field.info->locate || (!output && field.info->type != &ValueTypeOf<InputPort>))
            return;
        GraphPort* port = output ? static_cast<GraphPort*>(static_cast<OutputPort*>(field.Address()))
                                 : static_cast<GraphPort*>(static_cast<InputPort*>(field.Address()));
        port->name_ = field.info->name;
        port->node_ = this;
        port->output_ = output;
        (output ? ports_ : inputs).push_back(port);
    });
    ports_.insert(ports_.end(), inputs.begin(), inputs.end());
}

void Codec<OutputPort>::Read(const Json& json, OutputPort& port, LoadContext& context) {
    port.targets_.clear();
    if (json.IsNull())
        return;
    if (json.IsString()) {
        port.targets_.push_back(json.AsString());
        return;
    }
    if (!json.IsArray()) {
        context.Report("a port's links are a list such as [\"node.port\", \"node\"]");
        return;
    }
    for (std::size_t i = 0; i < json.AsArray().size(); ++i) {
        const Json& target = json.AsArray()[i];
        if (target.IsString())
            port.targets_.push_back(target.AsString());
        else
            context.At(std::to_string(i)).Report("a link is written \"node.port\", or \"node\"");
    }
}

void Codec<OutputPort>::Copy(const OutputPort& from, OutputPort& to, CopyContext*) {
    to.targets_ = from.targets_;
}

Json Codec<OutputPort>::Write(const OutputPort& port) {
    Json::Array targets(port.targets_.begin(), port.targets_.end());
    return targets;
}

void Codec<InputPort>::Read(const Json& json, InputPort&, LoadContext& context) {
    if (!json.IsNull())
        context.Report("links are written on the output port that leads to this input");
}

} // namespace Velmora
