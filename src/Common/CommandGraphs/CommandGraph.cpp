/*
 * Builds a tree of commands from linked graph nodes and runs it on a component. CommandGraphRunner
 * passes itself as the context to the graph, which finds the starting node; from there each node
 * asks GenerateFromPort for its children's commands and wraps them, so the context travels down
 * the whole tree. Building and running are separate: a badly linked start fails while building,
 * but a missing animator only when its command runs. AnimateCommand is the one command defined
 * here, and it works in two waits, first for the state to show and then for its clip to end.
 */
#include "Common/CommandGraphs/CommandGraph.h"

#include "Common/NodeGraphs/GraphContext.h"
#include "Common/NodeGraphs/NodeGraphExtensions.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Content/Type.h"
#include "RilletTools/Common/Wait.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Common {

using RilletTools::Command;
using RilletTools::CommandPtr;

namespace {

// Plays the node's state and finishes when its clip has played once at the state's speed. The animator shows a
// played state only when it next runs, which may come after this frame's waits, so the length and speed are read in
// the first later frame that shows the state, and no later than the second.
class AnimateCommand : public Command {
public:
    AnimateCommand(const AnimateNode& node, Ref<Animator> animator) : state_(node.id), animator_(animator) {}

private:
    void OnRun() override {
        if (!animator_)
            throw MissingObjectError("Animator Required");
        animator_->Play(state_);
        // Starts the count again, so the same command can be run more than once.
        checks_ = 0;
        // The count rises only on checks where the state isn't showing: the first miss makes it 1
        // and waits on, the second makes it 2 and ends the wait. WaitForClip then has to test
        // ShowsState again, since the wait may have ended either way.
        RilletTools::Wait::UntilThenDo([this] { return ShowsState() || ++checks_ >= MaxFramesToShow; },
                                       {this, &AnimateCommand::WaitForClip});
    }

    void WaitForClip() {
        // The animator is checked again because it may have been destroyed during the wait.
        if (!animator_)
            throw MissingObjectError("Animator Required");
        const float length = animator_->CurrentClipLength(0);
        if (length <= 0 || !ShowsState())
            throw InvalidOperationError("The state \"{}\" plays no clip", state_);
        // A state that stands still would never end: it counts as played at once.
        const float speed = std::abs(animator_->CurrentState(0).speed);
        if (speed == 0) {
            Finish();
            return;
        }
        // The absolute speed makes a state played backwards last as long as one played forwards: a
        // 2 second clip at speed -0.5 takes 4 seconds.
        RilletTools::Wait::ForSecondsThenDo(length / speed, {this, [this] { Finish(); }});
    }

    bool ShowsState() const { return animator_ && animator_->CurrentState(0).name == state_; }

    static constexpr int MaxFramesToShow = 2;
    std::string state_;
    Ref<Animator> animator_;
    int checks_ = 0;
};

} // namespace

// The search is by node type, so the starting node may have any id in the graph.
CommandPtr CommandGraph::GenerateCommand(Ref<MonoBehaviour> context) const {
    const auto* start = NodeGraphExtensions::FindNode<CommandGraphStartingNode>(*this);
    if (!start)
        throw InvalidOperationError("{} has no CommandGraphStartingNode", LogName());
    return start->GenerateCommand(context);
}

std::vector<CommandPtr> CommandNodeBase::GenerateFromPort(const GraphNode& node, std::string_view connectionID,
                                                          Ref<MonoBehaviour> context, bool ordered) {
    std::vector<CommandNodeBase*> nodes = NodeGraphExtensions::GetOutputsArray<CommandNodeBase>(node, connectionID);
    // The sort is stable so that nodes with the same x keep their link order; with x of 200, 0 and
    // 200 the second link comes first, then the first and the third.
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
    // The context comes from the node's graph here, not from a caller's argument as in
    // GenerateCommand.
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
    // A null context gives an empty reference instead of failing here; OnRun throws if the
    // animator is still missing then.
    return std::make_shared<AnimateCommand>(*this, context ? context->GetComponent<Animator>() : Ref<Animator>());
}

CommandPtr RoutineCommandNodeBase::GenerateCommand(Ref<MonoBehaviour> context) const {
    // BuildRoutine is called while the tree is being built, before any earlier command in a
    // sequence has run, so it can't count on their effects.
    return std::make_shared<RilletTools::RoutineCommand>(context, BuildRoutine(context));
}

CommandPtr CommandGraphRunner::GenerateCommand() {
    return graph.GenerateCommand(this);
}

void CommandGraphRunner::Run(RilletTools::CommandAction callback) {
    // Each run generates its own tree, so two runs share no command objects.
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
