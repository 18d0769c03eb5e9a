#pragma once

#include "Common/NodeGraphs/ValueNodes.h"

#include <memory>

// The setup of an action queue is a small graph: one setup node holds the queue's numbers and links, optionally, a
// context getter (the object a waiting entry is judged by), a score and a block condition:
//
//     "setup":   {"type": "ActionQueueSetupNode", "slotCount": 2, "blockCondition": "busy"},
//     "busy":    {"type": "BooleanVariableNode", "variable": "flags/cutscene"}

namespace Velmora::Common {

class ActionQueue;
class ActionQueueActor;

namespace ActionQueueConnections {
/// The kind of the link from a setup node to its context getter.
inline constexpr const char* ContextGetter = "ActionQueueContextGetter";
} // namespace ActionQueueConnections

class ActionQueueSetupNode : public GraphNode {
public:
    OutputPort contextGetter{ActionQueueConnections::ContextGetter};
    OutputPort scoreFunction{GenericConnection::Number};
    OutputPort blockCondition{GenericConnection::Boolean};
    /// Seconds a slot stays closed after its action is cancelled.
    float actionCancelInterval = 1.25f;
    /// Seconds a slot stays closed after its action is finished.
    float actionPerformedInterval = 0.5f;
    /// Seconds the whole queue waits after any action starts.
    float actionStartedInterval = 0.5f;
    int slotCount = 1;
};

/// Makes the object that a waiting entry is judged by.
class ContextGetterNode : public GraphNode {
public:
    InputPort contextGetter{ActionQueueConnections::ContextGetter};

    virtual std::shared_ptr<Object> GetContextFor(Object& actor) const = 0;
};

/// The actor's scene object, when the actor is a component.
class BasicSceneObjectContextNode : public ContextGetterNode {
public:
    std::shared_ptr<Object> GetContextFor(Object& actor) const override;
};

class LastActorActionTime : public FloatGetterNode<ActionQueueActor> {
public:
    enum class Mode { TimeSince = 0, AbsoluteTime = 1 };
    Mode mode = Mode::TimeSince;

protected:
    /// Throws ArgumentError for another mode.
    float Evaluate(ActionQueueActor& actor) const override;
};
VELMORA_ENUM(LastActorActionTime::Mode, TimeSince, AbsoluteTime);

/// Seconds since the queue's last action start.
class TimeSinceLastQueueActionNode : public FloatGetterNode<ActionQueue> {
protected:
    float Evaluate(ActionQueue& queue) const override;
};

/// The setup graph. Its nodes read `Context` while the queue evaluates them.
class ActionQueueSetup : public NodeGraph, public IContextProviderOf<Object> {
public:
    ActionQueueSetupNode* SetupNode() const { return setupNode_; }
    FloatNodeBase* ScoreNode() const { return scoreNode_; }
    BooleanNode* BlockNode() const { return blockNode_; }

    Object* Context() const override { return context_; }
    void SetContext(Object* context) override { context_ = context; }

    /// Null without a context getter.
    std::shared_ptr<Object> GetContextFor(ActionQueueActor& actor) const;
    /// False without a block node.
    bool GetIsBlocked(Object* context);
    /// 0 without a score node.
    float GetScore(Object* context);

private:
    void OnLoaded() override;
    void Check(LoadContext& context) const override;

    ActionQueueSetupNode* setupNode_ = nullptr;
    ContextGetterNode* contextNode_ = nullptr;
    FloatNodeBase* scoreNode_ = nullptr;
    BooleanNode* blockNode_ = nullptr;
    Object* context_ = nullptr;
};

} // namespace Velmora::Common
