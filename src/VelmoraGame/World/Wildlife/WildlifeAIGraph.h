#pragma once

#include "Common/CommandGraphs/CommandGraph.h"
#include "Engine/Graphs/NodeGraph.h"
#include "VelmoraGame/World/Wildlife/WildlifeAnimal.h"

#include <limits>
#include <memory>
#include <vector>

// What an animal does, as a graph: one brain node with its tuning and its idle actions, each action perhaps followed
// by another.
//
//     "brain":  {"type": "WildlifeAIBrainNode", "idleAnimation": "idle", "idleActions": ["peck.action", "hop.action"],
//                "runawaySetup": {"enabled": true, "distance": 6, "yOffset": 2}},
//     "peck":   {"type": "AnimateActionNode", "id": "peck", "loops": 2, "followup": "hop.action"},
//     "hop":    {"type": "RoamMovementNode", "mode": "CloseToStart"}

namespace Velmora::Game {

/// The kinds of the wildlife graph's ports.
struct WildlifeGraphConnections {
    struct Action {};
    static constexpr const char* ActionKind = "WildlifeGraphConnections.Action";
};

class WildlifeAIBrainNode;

class WildlifeAIGraph : public NodeGraph {
public:
    /// The graph's first brain node, or none.
    const WildlifeAIBrainNode* GetBrain() const;

private:
    VELMORA_DESCRIBED;
};

class WildlifeAIBrainNode : public GraphNode {
public:
    float idleActionIntervalMin = 1;
    float idleActionIntervalMax = 4;
    /// The animator state played while idle.
    std::string idleAnimation;
    WildlifeAnimal::MovementSetup defaultMovement;
    WildlifeAnimal::RunawaySetup runawaySetup;
    OutputPort idleActions{WildlifeGraphConnections::ActionKind};

    std::vector<const WildlifeActionNode*> GetIdleBehaviourNodes() const;

private:
    VELMORA_DESCRIBED;
};

/// One thing an animal does; its state finishes it.
class WildlifeActionNode : public GraphNode {
public:
    InputPort action{WildlifeGraphConnections::ActionKind};
    OutputPort followup{WildlifeGraphConnections::ActionKind};

    /// A new state for one run of the action.
    virtual std::shared_ptr<WildlifeAnimal::NodeActionState> GenerateState() const = 0;
    /// The action that follows this one, or none.
    const WildlifeActionNode* GetFollowupActionNode() const;

private:
    VELMORA_DESCRIBED;
};

/// Plays an animator state, for a number of loops of its clip or for a time.
class AnimateActionNode : public WildlifeActionNode {
public:
    enum class Mode { Loops = 0, Time = 1 };
    class State;

    std::string id = "accent";
    Mode mode = Mode::Loops;
    std::int32_t loops = 1;
    /// In Time mode; with the default the action lasts until the animal flees.
    float timedDuration = std::numeric_limits<float>::infinity();
    LookDirection lookDirection = LookDirection::Same;

    std::shared_ptr<WildlifeAnimal::NodeActionState> GenerateState() const override;

private:
    VELMORA_DESCRIBED;
};
VELMORA_ENUM(AnimateActionNode::Mode, Loops, Time);

/// Walks to a point nearby: anywhere around the animal, or across its start point.
class RoamMovementNode : public WildlifeActionNode {
public:
    enum class Mode { Anywhere = 0, CloseToStart = 1 };
    class State;

    Mode mode = Mode::Anywhere;
    /// Keeps the target on the walkable mesh when there is a walkable point close to it.
    bool avoidWalls = false;

    std::shared_ptr<WildlifeAnimal::NodeActionState> GenerateState() const override;

private:
    VELMORA_DESCRIBED;
};
VELMORA_ENUM(RoamMovementNode::Mode, Anywhere, CloseToStart);

/// Runs a command-graph node with the animal as its owner.
class WildlifeGenericCommandNode : public WildlifeActionNode {
public:
    class State;

    OutputPort command{Common::CommandGraphConnection};

    std::shared_ptr<WildlifeAnimal::NodeActionState> GenerateState() const override;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game
