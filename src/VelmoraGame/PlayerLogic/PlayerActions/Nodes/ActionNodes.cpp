/*
 * Gives action nodes their triggers and resolves link nodes to the nodes they stand for. A
 * concrete node's BuildTrigger makes the object that judges events for it, or null if it has none.
 * NodeOptionsLink orders its options once in Init and chooses among them anew at each
 * GetLinkTarget, while ReferenceNodeLink adds a condition that asks the controller whether the
 * target's action set is in use. The type descriptions at the end register the authored fields.
 */
#include "VelmoraGame/PlayerLogic/PlayerActions/Nodes/ActionNodes.h"

#include "Common/NodeGraphs/NodeGraphExtensions.h"
#include "Engine/Content/Type.h"
#include "Engine/Rendering/Sprite.h"
#include "VelmoraGame/PlayerLogic/PlayerActions/Core/PlayerActionsController.h"
#include "VelmoraGame/PlayerLogic/PlayerActions/Triggers/TriggerNodes.h"

#include <algorithm>

namespace Velmora::Game {

namespace Ext = Common::NodeGraphExtensions;

namespace {

// Compares the whole name, case included: an event for "dodge" does not match a node set to
// "Dodge".
class DirectInputTrigger : public ActionTriggerBase<DirectInputEvent> {
public:
    explicit DirectInputTrigger(std::string action) : action_(std::move(action)) {}

protected:
    bool Check(const ActionContext&, const DirectInputEvent& event) const override { return event.action == action_; }

private:
    std::string action_;
};

} // namespace

std::shared_ptr<IActionTrigger> SimplePlayerActionNode::BuildTrigger() {
    return std::make_shared<InputTrigger>(inputTrigger);
}

// With no trigger node linked the result is null, the same as SpecialAttackActionNode returns on
// purpose.
std::shared_ptr<IActionTrigger> CustomTriggerActionNode::BuildTrigger() {
    auto* node = Ext::GetOutput<ActionTriggerNodeBase>(*this, "trigger");
    return node ? node->BuildTrigger() : nullptr;
}

std::shared_ptr<IActionTrigger> DirectInputActionNode::BuildTrigger() {
    return std::make_shared<DirectInputTrigger>(inputAction);
}

void NodeOptionsLink::Init() {
    PlayerLinkNodeBase::Init();
    // A snapshot: links or priorities changed after Init do not reach GetLinkTarget.
    sorted_ = Ext::GetOutputsArray<PlayerActionNodeBase>(*this, "options");
    // Stable, so link order decides between equals: priorities 2, 7, 2 become 7, then the first 2,
    // then the second.
    std::ranges::stable_sort(sorted_, std::ranges::greater{}, &PlayerActionNodeBase::priority);
}

// Concrete options must also belong to one of the controller's action sets; other links are judged
// by their own Check alone.
PlayerActionNodeBase* NodeOptionsLink::GetLinkTarget(const ActionContext& context) const {
    for (PlayerActionNodeBase* option : sorted_) {
        if (auto* concrete = dynamic_cast<ConcreteActionNodeBase*>(option)) {
            // A context without a controller has no action sets to compare with, so the option
            // counts as enabled.
            const bool enabled = !context.actionsController || context.actionsController->IsActionEnabled(*concrete);
            if (enabled && concrete->Check(context, true))
                return option;
        } else if (option->Check(context, true)) {
            return option;
        }
    }
    // Null only when there are no options at all, which OnLinkNodeRun takes as nothing to run.
    return sorted_.empty() ? nullptr : sorted_.front();
}

// Without a controller this fails, unlike the test in NodeOptionsLink. If the target is itself a
// link, the action set of the concrete node behind it counts, not the link's own.
bool IsEnabledCondition::Check(const ActionContext& context) const {
    if (!target || !context.actionsController)
        return false;
    const ConcreteActionNodeBase* concrete = target->GetConcreteNode(context);
    return concrete && context.actionsController->IsActionEnabled(*concrete);
}

// The node owns the condition and hands out a bare pointer. A second call replaces the condition,
// which ends the life of the earlier pointer. The target is copied here, so it must be set before
// this runs.
std::vector<IActionCondition*> ReferenceNodeLink::BuildInnateConditions() {
    enabled_ = std::make_unique<IsEnabledCondition>(target);
    return {enabled_.get()};
}

} // namespace Velmora::Game

namespace Velmora {
using Game::ConcreteActionNodeBase;
using Game::CustomTriggerActionNode;
using Game::DirectInputActionNode;
using Game::NodeOptionsLink;
using Game::PlayerActionNodeVariable;
using Game::PlayerLinkNodeBase;
using Game::ReferenceNodeLink;
using Game::SimplePlayerActionNode;
using Game::SpecialAttackActionNode;
using Game::VariableLinkNode;

VELMORA_TYPE(SimplePlayerActionNode, ConcreteActionNodeBase) {
    type.Field("inputTrigger", &SimplePlayerActionNode::inputTrigger);
}

VELMORA_TYPE(CustomTriggerActionNode, ConcreteActionNodeBase) {
    type.Field("trigger", &CustomTriggerActionNode::trigger);
}

VELMORA_TYPE(DirectInputActionNode, ConcreteActionNodeBase) {
    type.Field("inputAction", &DirectInputActionNode::inputAction);
}

VELMORA_TYPE(SpecialAttackActionNode, ConcreteActionNodeBase) {
    type.Field("displayName", &SpecialAttackActionNode::displayName);
    type.Field("sprite", &SpecialAttackActionNode::sprite);
}

// Only the port is described; the sorted list is derived from it in Init.
VELMORA_TYPE(NodeOptionsLink, PlayerLinkNodeBase) {
    type.Field("options", &NodeOptionsLink::options);
}

VELMORA_TYPE(ReferenceNodeLink, PlayerLinkNodeBase) {
    // Required, because a reference link without a target has no node to stand for.
    type.Field("target", &ReferenceNodeLink::target).Required();
}

// Check is an alias, so this describes PlayerActionNodeVariableCheck.
VELMORA_TYPE(PlayerActionNodeVariable::Check, Common::StatusCheckBase) {
    type.Field("target", &PlayerActionNodeVariable::Check::target);
}

// Describes the default only; the node currently stored is not an authored field.
VELMORA_TYPE(PlayerActionNodeVariable, Common::BlackboardVariable) {
    type.Field("defaultValue", &PlayerActionNodeVariable::defaultValue);
}

VELMORA_TYPE(VariableLinkNode, PlayerLinkNodeBase) {
    type.Field("target", &VariableLinkNode::target).Required();
}
} // namespace Velmora
