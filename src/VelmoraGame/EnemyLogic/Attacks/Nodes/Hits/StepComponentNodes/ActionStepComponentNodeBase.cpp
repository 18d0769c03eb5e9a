/*
 * Finds the step a component node belongs to and builds the components of the conditional node,
 * which passes the request on to the node on its "target" port.
 */
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponentNodes/ActionStepComponentNodeBase.h"

#include "Common/NodeGraphs/NodeGraphExtensions.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/Steps/HitActionStepNodeBase.h"

namespace Velmora::Game {

// Looks at the first link alone. The cast gives null when that link leads to something other than
// a step, such as an extra-behaviours property.
HitActionStepNodeBase* ActionStepComponentNodeBase::GetOwner() const {
    const auto& links = step.Links();
    return links.empty() ? nullptr : dynamic_cast<HitActionStepNodeBase*>(links.front().node);
}

StepComponentList ConditionalStepComponentNode::BuildComponents() const {
    const auto* check = Common::NodeGraphExtensions::GetOutput<Common::BooleanNode>(*this, "condition");
    if (!check)
        throw InvalidOperationError("{}: nothing is linked to \"condition\"", LogName());
    // The condition is read before the target is looked up, so a false one gives an empty list
    // whatever is on "target".
    if (!check->GetValue())
        return {};
    const auto* built = Common::NodeGraphExtensions::GetOutput<ActionStepComponentNodeBase>(*this, "target");
    // An unlinked target adds nothing and is no error, unlike an unlinked condition. The target
    // may be conditional too, in which case both conditions must hold.
    return built ? built->BuildComponents() : StepComponentList{};
}

} // namespace Velmora::Game

namespace Velmora {
using namespace Game;

VELMORA_TYPE(ActionStepComponentNodeBase, GraphNode) {
    type.Field("step", &ActionStepComponentNodeBase::step);
}

VELMORA_TYPE(SingleStepComponentNode, ActionStepComponentNodeBase) {}

VELMORA_TYPE(ConditionalStepComponentNode, ActionStepComponentNodeBase) {
    type.Field("condition", &ConditionalStepComponentNode::condition);
    type.Field("target", &ConditionalStepComponentNode::target);
}

} // namespace Velmora
