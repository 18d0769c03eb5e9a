/*
 * Turns a loaded node graph into the answers an action queue asks for. OnLoaded finds the setup
 * node and resolves its links once into typed pointers. GetContextFor then makes the object kept
 * with a queued entry, while GetIsBlocked and GetScore evaluate their linked node with the
 * caller's object as context. A link that is open or leads to a node of the wrong type counts as
 * absent, and the answer falls back to null, false or 0.
 */
#include "Common/AI/ActionQueues/SetupGraph/ActionQueueSetup.h"

#include "Common/AI/ActionQueues/ActionQueue.h"
#include "Common/AI/ActionQueues/ActionQueueActor.h"
#include "Common/NodeGraphs/NodeGraphExtensions.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Time.h"

namespace Velmora::Common {
namespace {

template <class T>
T* LinkedNode(const OutputPort& port) {
    // Only the first link counts. The connection is tested before front, which needs a link to
    // exist, and the cast gives null for a node of another type.
    return port.IsConnected() ? dynamic_cast<T*>(port.Links().front().node) : nullptr;
}

} // namespace

std::shared_ptr<Object> BasicSceneObjectContextNode::GetContextFor(Object& actor) const {
    const auto* component = dynamic_cast<Component*>(&actor);
    // An actor that is no component still gets a context, but one holding an empty scene object
    // reference.
    return std::make_shared<BasicSceneObjectContext>(component ? Ref<SceneObject>(component->GetObject()) : nullptr);
}

float LastActorActionTime::Evaluate(ActionQueueActor& actor) const {
    // For an action that ended at 12 with the time now 15, TimeSince gives 3 and AbsoluteTime
    // gives 12. LastActionTime starts at 0, so for an actor that has never acted TimeSince gives
    // the whole current time.
    switch (mode) {
    case Mode::TimeSince:
        return Time::Now() - actor.LastActionTime;
    case Mode::AbsoluteTime:
        return actor.LastActionTime;
    }
    throw ArgumentError("{}: no mode {}", LogName(), static_cast<int>(mode));
}

float TimeSinceLastQueueActionNode::Evaluate(ActionQueue& queue) const {
    return queue.TimeSinceLastAction();
}

void ActionQueueSetup::OnLoaded() {
    setupNode_ = NodeGraphExtensions::FindNode<ActionQueueSetupNode>(*this);
    // The linked nodes stay null as well, and ActionQueue::Initialize throws for such a setup.
    if (!setupNode_)
        return;
    contextNode_ = LinkedNode<ContextGetterNode>(setupNode_->contextGetter);
    scoreNode_ = LinkedNode<FloatNodeBase>(setupNode_->scoreFunction);
    blockNode_ = LinkedNode<BooleanNode>(setupNode_->blockCondition);
}

void ActionQueueSetup::Check(LoadContext& context) const {
    // Searches the graph again instead of reading setupNode_, so the result does not depend on
    // OnLoaded having run.
    if (!NodeGraphExtensions::FindNode<ActionQueueSetupNode>(*this))
        context.Report("an action queue setup needs an ActionQueueSetupNode");
}

std::shared_ptr<Object> ActionQueueSetup::GetContextFor(ActionQueueActor& actor) const {
    if (!contextNode_)
        return nullptr;
    Object* registered = actor.ActorObject();
    // The registered object takes precedence, and the actor component itself stands in when none
    // was registered.
    return contextNode_->GetContextFor(registered ? *registered : actor);
}

bool ActionQueueSetup::GetIsBlocked(Object* context) {
    bool blocked = false;
    // The value is read inside the lambda because the graph's nodes look at Context, which has to
    // be this object while they run.
    if (blockNode_)
        ContextExtensions::WrapWithContext<Object>(*this, context, [&] { blocked = blockNode_->GetValue(); });
    return blocked;
}

float ActionQueueSetup::GetScore(Object* context) {
    float score = 0;
    if (scoreNode_)
        ContextExtensions::WrapWithContext<Object>(*this, context, [&] { score = scoreNode_->GetValue(); });
    return score;
}

} // namespace Velmora::Common

namespace Velmora {
using Common::ActionQueueSetup;
using Common::ActionQueueSetupNode;
using Common::BasicSceneObjectContextNode;
using Common::ContextGetterNode;
using Common::FloatNodeBase;
using Common::LastActorActionTime;
using Common::TimeSinceLastQueueActionNode;

VELMORA_TYPE(ActionQueueSetup, NodeGraph) {}

// These strings are the keys of a setup node in the graph file, such as slotCount or
// blockCondition, so renaming one breaks graphs that use it.
VELMORA_TYPE(ActionQueueSetupNode, GraphNode) {
    type.Field("contextGetter", &ActionQueueSetupNode::contextGetter);
    type.Field("scoreFunction", &ActionQueueSetupNode::scoreFunction);
    type.Field("blockCondition", &ActionQueueSetupNode::blockCondition);
    type.Field("actionCancelInterval", &ActionQueueSetupNode::actionCancelInterval);
    type.Field("actionPerformedInterval", &ActionQueueSetupNode::actionPerformedInterval);
    type.Field("actionStartedInterval", &ActionQueueSetupNode::actionStartedInterval);
    type.Field("slotCount", &ActionQueueSetupNode::slotCount);
}

VELMORA_TYPE(ContextGetterNode, GraphNode) {
    type.Field("contextGetter", &ContextGetterNode::contextGetter);
}

VELMORA_TYPE(BasicSceneObjectContextNode, ContextGetterNode) {}

VELMORA_TYPE(LastActorActionTime, FloatNodeBase) {
    type.Field("mode", &LastActorActionTime::mode);
}

VELMORA_TYPE(TimeSinceLastQueueActionNode, FloatNodeBase) {}
} // namespace Velmora
