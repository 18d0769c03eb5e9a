#pragma once

#include "Engine/Graphs/NodeGraph.h"
#include "RilletTools/Commands/Command.h"

// A command graph describes a timed sequence of actions and turns it into one Command for a component:
//
//     "start": {"type": "CommandGraphStartingNode", "startNode": "seq"},
//     "seq":   {"type": "SequenceNode", "commands": ["bow", "rest"]},
//     "bow":   {"type": "AnimateNode", "position": [100, 0], "id": "bow"},
//     "rest":  {"type": "WaitNode", "position": [200, 0], "time": 0.5}
//
// Branches run from left to right: children are ordered by their x position, ties in link order. Each generation
// builds a fresh command tree, depth first, before anything of it runs; the graph keeps no state of a run.

namespace Velmora::Common {

/// The kind of every command-graph port.
inline constexpr const char* CommandGraphConnection = "CommandGraph.NodeConnection";

class CommandGraph : public NodeGraph {
public:
    /// Throws InvalidOperationError without a starting node, or when nothing is linked to it.
    RilletTools::CommandPtr GenerateCommand(Ref<MonoBehaviour> context) const;
};

/// Base of the nodes that build a command.
class CommandNodeBase : public GraphNode {
public:
    InputPort parent{CommandGraphConnection};

    virtual RilletTools::CommandPtr GenerateCommand(Ref<MonoBehaviour> context) const = 0;

    /// The commands of the nodes linked to the output port, left to right when `ordered`.
    static std::vector<RilletTools::CommandPtr> GenerateFromPort(const GraphNode& node, std::string_view connectionID,
                                                                 Ref<MonoBehaviour> context, bool ordered = true);
    /// Runs `routine` on the component that the node's graph gives as its context; a command graph gives none.
    static RilletTools::CommandPtr NodeRoutineCommand(const GraphNode& node, Routine routine);
};

class CommandGraphStartingNode : public GraphNode {
public:
    OutputPort startNode{CommandGraphConnection};

    /// The leftmost of the linked commands; the others are built too.
    RilletTools::CommandPtr GenerateCommand(Ref<MonoBehaviour> context) const;
};

class SequenceNode : public CommandNodeBase {
public:
    OutputPort commands{CommandGraphConnection};

    RilletTools::CommandPtr GenerateCommand(Ref<MonoBehaviour> context) const override;
};

class ParallelNode : public CommandNodeBase {
public:
    OutputPort commands{CommandGraphConnection};

    RilletTools::CommandPtr GenerateCommand(Ref<MonoBehaviour> context) const override;
};

/// Game seconds.
class WaitNode : public CommandNodeBase {
public:
    float time = 1;

    RilletTools::CommandPtr GenerateCommand(Ref<MonoBehaviour> context) const override;
};

/// Plays an animator state of the context's object and finishes when its clip has played once.
class AnimateNode : public CommandNodeBase {
public:
    std::string id;

    RilletTools::CommandPtr GenerateCommand(Ref<MonoBehaviour> context) const override;
};

/// A node that runs a routine on the context component:
///
///     class FlyStraight : public RoutineCommandNodeBase {
///         Routine BuildRoutine(Ref<MonoBehaviour> context) const override;
///     };
class RoutineCommandNodeBase : public CommandNodeBase {
public:
    RilletTools::CommandPtr GenerateCommand(Ref<MonoBehaviour> context) const final;

protected:
    virtual Routine BuildRoutine(Ref<MonoBehaviour> context) const = 0;
};

/// A component with a command graph of its own, run with itself as the context.
class CommandGraphRunner : public SceneGraph<CommandGraph> {
public:
    RilletTools::CommandPtr GenerateCommand();
    void Run(RilletTools::CommandAction callback = {});
};

} // namespace Velmora::Common
