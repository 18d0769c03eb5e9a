#include "Common/CommandGraphs/CommandGraph.h"

#include "Common/NodeGraphs/GraphContext.h"
#include "Common/NodeGraphs/NodeGraphExtensions.h"
#include "Engine/Content/Type.h"

#include <algorithm>

namespace Velmora::Common {

using RilletTools::Command;
using RilletTools::CommandPtr;

namespace {

// Plays the node's state on the context's animator.
class AnimateCommand : public Command {
public:
    AnimateCommand(const AnimateNode& node, Ref<MonoBehaviour> context) : node_(node), context_(context) {}

private:
    void OnRun() override {
        // TODO(animator): play node_.id on the animator of context_'s object, and after one frame on the shared wait
        // runner finish after the length of the first clip on layer 0 over the speed of its current state.
        throw NotImplementedError("{} cannot play \"{}\": there is no animator yet", node_.LogName(), node_.id);
    }

    const AnimateNode& node_;
    Ref<MonoBehaviour> context_;
};

} // namespace

CommandPtr CommandGraph::GenerateCommand(Ref<MonoBehaviour> context) const {
    const auto* start = NodeGraphExtensions::FindNode<CommandGraphStartingNode>(*this);
    if (!start)
        throw InvalidOperationError("{} has no CommandGraphStartingNode", LogName());
    return start->GenerateCommand(context);
}

std::vector<CommandPtr> CommandNodeBase::GenerateFromPort(const GraphNode& node, std::string_view connectionID,
                                                          Ref<MonoBehaviour> context, bool ordered) {
    std::vector<CommandNodeBase*> nodes = NodeGraphExtensions::GetOutputsArray<CommandNodeBase>(node, connectionID);
    if (ordered)
        std::stable_sort(nodes.begin(), nodes.end(),
                         [](const GraphNode* a, const GraphNode* b) { return a->Position().x < b->Position().x; });
    std::vector<CommandPtr> commands;
    commands.reserve(nodes.size());
    for (const CommandNodeBase* child : nodes)
        commands.push_back(child->GenerateCommand(context));
    return commands;
}

CommandPtr CommandNodeBase::NodeRoutineCommand(const GraphNode& node, Routine routine) {
    return std::make_shared<RilletTools::RoutineCommand>(ContextExtensions::GetFromContext<MonoBehaviour>(node),
                                                         std::move(routine));
}

CommandPtr CommandGraphStartingNode::GenerateCommand(Ref<MonoBehaviour> context) const {
    std::vector<CommandPtr> commands = CommandNodeBase::GenerateFromPort(*this, "startNode", context);
    if (commands.empty())
        throw InvalidOperationError("{}: nothing is linked to \"startNode\"", LogName());
    return commands.front();
}

CommandPtr SequenceNode::GenerateCommand(Ref<MonoBehaviour> context) const {
    return Command::Sequence(GenerateFromPort(*this, "commands", context));
}

CommandPtr ParallelNode::GenerateCommand(Ref<MonoBehaviour> context) const {
    return Command::Parallel(GenerateFromPort(*this, "commands", context));
}

CommandPtr WaitNode::GenerateCommand(Ref<MonoBehaviour>) const {
    return Command::WaitFor(time);
}

CommandPtr AnimateNode::GenerateCommand(Ref<MonoBehaviour> context) const {
    return std::make_shared<AnimateCommand>(*this, context);
}

CommandPtr RoutineCommandNodeBase::GenerateCommand(Ref<MonoBehaviour> context) const {
    return std::make_shared<RilletTools::RoutineCommand>(context, BuildRoutine(context));
}

CommandPtr CommandGraphRunner::GenerateCommand() {
    return graph.GenerateCommand(this);
}

void CommandGraphRunner::Run(RilletTools::CommandAction callback) {
    GenerateCommand()->Run(std::move(callback));
}

} // namespace Velmora::Common

namespace Velmora {

using namespace Common;

VELMORA_TYPE(CommandGraph, NodeGraph) {}

VELMORA_TYPE(CommandNodeBase, GraphNode) {
    type.Field("parent", &CommandNodeBase::parent);
}

VELMORA_TYPE(CommandGraphStartingNode, GraphNode) {
    type.Field("startNode", &CommandGraphStartingNode::startNode);
}

VELMORA_TYPE(SequenceNode, CommandNodeBase) {
    type.Field("commands", &SequenceNode::commands);
}

VELMORA_TYPE(ParallelNode, CommandNodeBase) {
    type.Field("commands", &ParallelNode::commands);
}

VELMORA_TYPE(WaitNode, CommandNodeBase) {
    type.Field("time", &WaitNode::time);
}

VELMORA_TYPE(AnimateNode, CommandNodeBase) {
    type.Field("id", &AnimateNode::id);
}

VELMORA_TYPE(RoutineCommandNodeBase, CommandNodeBase) {}

VELMORA_TYPE(CommandGraphRunner, MonoBehaviour) {
    type.Field("graph", &CommandGraphRunner::graph);
}

} // namespace Velmora
