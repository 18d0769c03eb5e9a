/*
 * Defines the nodes of a wildlife behaviour graph and what an animal does while one of them runs.
 * The brain node lists the idle actions, and an action node can name a followup. Nodes hold
 * settings and stay const; GenerateState makes a separate state object that carries what changes
 * during a run, such as a tween. A state starts its work in Begin and calls Finish when the work
 * is over, either directly or from a timer, tween or command callback.
 */
#include "VelmoraGame/World/Wildlife/WildlifeAIGraph.h"

#include "Common/NodeGraphs/NodeGraphExtensions.h"
#include "Common/Utils/AmbientRandom.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Recycler.h"
#include "Engine/Navigation/Navigation.h"
#include "Engine/Tweens/Tweens.h"
#include "RilletTools/Common/Wait.h"

namespace Velmora::Game {
namespace {
/// How far a roam target may be moved to reach the walkable mesh.
constexpr float WallSnapDistance = 1;
} // namespace

// Returns the first brain in node order, so a second one in the same graph is ignored, and null
// when there is none. The graph keeps ownership of the node.
const WildlifeAIBrainNode* WildlifeAIGraph::GetBrain() const {
    for (const auto& node : Nodes())
        if (const auto* brain = dynamic_cast<const WildlifeAIBrainNode*>(node.get()))
            return brain;
    return nullptr;
}

// Follows the links in their order and skips those that lead to no action node. A node linked
// twice is listed twice, and without links the list is empty.
std::vector<const WildlifeActionNode*> WildlifeAIBrainNode::GetIdleBehaviourNodes() const {
    std::vector<const WildlifeActionNode*> nodes;
    for (const GraphLink& link : idleActions.Links())
        if (const auto* node = dynamic_cast<const WildlifeActionNode*>(link.node))
            nodes.push_back(node);
    return nodes;
}

const WildlifeActionNode* WildlifeActionNode::GetFollowupActionNode() const {
    // Uses the same name under which the `followup` field is described below.
    return Common::NodeGraphExtensions::GetOutput<WildlifeActionNode>(*this, "followup");
}

// Playing an animation.

class AnimateActionNode::State : public WildlifeAnimal::NodeActionStateOf<AnimateActionNode> {
public:
    using NodeActionStateOf::NodeActionStateOf;

private:
    void Begin() override {
        SetFlip(TypedNode().lookDirection);
        Play(TypedNode().id);
        // Loops mode cannot compute its duration yet, as the animator needs a frame to enter the
        // new state; Time mode is ended by Update instead.
        if (TypedNode().mode == Mode::Loops)
            RilletTools::Wait::OneFrameThenDo({this, &State::FinishAfterLoops}, Animal());
    }
    void Update() override {
        if (TypedNode().mode == Mode::Time && TimeInState() > TypedNode().timedDuration)
            Finish();
    }
    /// The clip and its speed are known once the animator has entered the state.
    void FinishAfterLoops() {
        const Animator* animator = GetAnimator();
        // Without an animator there is no clip to measure, and a state that is no longer active
        // must not start another wait.
        if (!animator || !IsActive()) {
            Finish();
            return;
        }
        const float speed = animator->CurrentState().speed;
        const float length = animator->CurrentClipLength();
        // Playback speed shortens the wait: a clip of 1.2 seconds at speed 2 with 3 loops takes
        // 1.2 / 2 * 3 = 1.8 seconds. A speed of zero or less gives 0, which avoids the division
        // and a wait that never ends.
        const float seconds = speed > 0 ? length / speed * static_cast<float>(TypedNode().loops) : 0;
        RilletTools::Wait::ForSecondsThenDo(seconds, {this, &State::Finish}, Animal());
    }
};

std::shared_ptr<WildlifeAnimal::NodeActionState> AnimateActionNode::GenerateState() const {
    return Recycler::MakeShared<State>(*this);
}

// Roaming.

class RoamMovementNode::State : public WildlifeAnimal::NodeActionStateOf<RoamMovementNode> {
public:
    using NodeActionStateOf::NodeActionStateOf;

private:
    void Begin() override {
        const WildlifeAnimal::MovementSetup& movement = Movement();
        Play(movement.animation);
        // Kept in a local because Target may draw a random point: a second call could make the
        // animal face one place and walk to another.
        const Vec3 target = Target();
        LookAt(target);
        // The duration follows from the distance, so 6 units at speed 3 take 2 seconds; easing
        // changes the pace along the way but not that total. Without a positive speed the move
        // takes 0 seconds.
        const float seconds = movement.speed > 0 ? glm::distance(target, CurrentPosition()) / movement.speed : 0;
        move_ = Tweens::Move(Animal().GetObject(), target, seconds);
        move_->SetEase(movement.easing).OnComplete({this, &State::Finish});
    }
    // The tween moves the object by itself, so it has to be killed here or it would go on moving
    // the animal after the action was cancelled.
    void OnCancel() override {
        if (move_)
            move_->Kill();
    }
    Vec3 Target() const {
        Vec3 target;
        switch (TypedNode().mode) {
        case Mode::Anywhere:
            // The random point lies within a circle around the current position: with a base
            // distance of 4 the target is at most 4 units away, and its z is unchanged.
            target = CurrentPosition() +
                     Vec3(Common::AmbientRandom::Source().InsideUnitCircle() * Movement().roamBaseDistance, 0);
            break;
        case Mode::CloseToStart:
            target = GetNextRoamDestiny();
            break;
        default:
            throw OutOfRangeError("mode: {} is no roam mode", static_cast<int>(TypedNode().mode));
        }
        // Moves the chosen target to a walkable point within WallSnapDistance. When none is found
        // the target stays as it was picked.
        if (TypedNode().avoidWalls)
            if (const auto walkable = Navigation::SamplePosition(Vec2(target), WallSnapDistance))
                target = Vec3(*walkable, 0);
        return target;
    }

    std::shared_ptr<Tween> move_;
};

std::shared_ptr<WildlifeAnimal::NodeActionState> RoamMovementNode::GenerateState() const {
    return Recycler::MakeShared<State>(*this);
}

// Running a command.

class WildlifeGenericCommandNode::State : public WildlifeAnimal::NodeActionStateOf<WildlifeGenericCommandNode> {
public:
    using NodeActionStateOf::NodeActionStateOf;

private:
    void Begin() override {
        const auto* node = Common::NodeGraphExtensions::GetOutput<Common::CommandNodeBase>(TypedNode(), "command");
        // With nothing connected to the output there is no command to report back, so the state
        // finishes at once instead of waiting forever.
        if (!node) {
            Finish();
            return;
        }
        // The command receives the animal it runs for, and the state stays unfinished until the
        // command calls back.
        node->GenerateCommand(&Animal())->Run({this, &State::Finish});
    }
};

std::shared_ptr<WildlifeAnimal::NodeActionState> WildlifeGenericCommandNode::GenerateState() const {
    return Recycler::MakeShared<State>(*this);
}

} // namespace Velmora::Game

namespace Velmora {
using Game::AnimateActionNode;
using Game::RoamMovementNode;
using Game::WildlifeActionNode;
using Game::WildlifeAIBrainNode;
using Game::WildlifeAIGraph;
using Game::WildlifeGenericCommandNode;

// The graph adds no described fields of its own to those of NodeGraph.
VELMORA_TYPE(WildlifeAIGraph, NodeGraph) {}

VELMORA_TYPE(WildlifeAIBrainNode, GraphNode) {
    type.Field("idleActionIntervalMin", &WildlifeAIBrainNode::idleActionIntervalMin);
    type.Field("idleActionIntervalMax", &WildlifeAIBrainNode::idleActionIntervalMax);
    type.Field("idleAnimation", &WildlifeAIBrainNode::idleAnimation);
    type.Field("defaultMovement", &WildlifeAIBrainNode::defaultMovement);
    type.Field("runawaySetup", &WildlifeAIBrainNode::runawaySetup);
    type.Field("idleActions", &WildlifeAIBrainNode::idleActions);
}

VELMORA_TYPE(WildlifeActionNode, GraphNode) {
    type.Field("action", &WildlifeActionNode::action);
    type.Field("followup", &WildlifeActionNode::followup);
}

VELMORA_TYPE(AnimateActionNode, WildlifeActionNode) {
    type.Field("id", &AnimateActionNode::id);
    type.Field("mode", &AnimateActionNode::mode);
    type.Field("loops", &AnimateActionNode::loops);
    type.Field("timedDuration", &AnimateActionNode::timedDuration);
    type.Field("lookDirection", &AnimateActionNode::lookDirection);
}

VELMORA_TYPE(RoamMovementNode, WildlifeActionNode) {
    type.Field("mode", &RoamMovementNode::mode);
    type.Field("avoidWalls", &RoamMovementNode::avoidWalls);
}

VELMORA_TYPE(WildlifeGenericCommandNode, WildlifeActionNode) {
    // Begin looks up the connected node under this same name.
    type.Field("command", &WildlifeGenericCommandNode::command);
}
} // namespace Velmora
