/*
 * Decides whether an action may be taken, through small conditions that read the player, the combo
 * state kept by the actions controller, or the current action. ActionLogicConditionNode joins
 * linked conditions into a tree of LogicCondition objects, which are checked and notified from the
 * top down. Some nodes prepare a set or a linked node in Init, so Init has to run before their
 * Check. The type descriptions at the end register the authored fields.
 */
#include "VelmoraGame/PlayerLogic/PlayerActions/Nodes/ConditionNodes.h"

#include "Common/NodeGraphs/NodeGraphExtensions.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "VelmoraGame/PlayerLogic/PlayerActions/Core/IActionPlayer.h"
#include "VelmoraGame/PlayerLogic/PlayerActions/Core/PlayerActionsController.h"

namespace Velmora::Game {

namespace Ext = Common::NodeGraphExtensions;

namespace {

// Holds its children by bare pointer: they belong to the nodes that generated them, which must
// outlive this object.
class LogicCondition : public IActionCondition {
public:
    LogicCondition(Common::LogicOps::Operation operation, std::vector<IActionCondition*> children)
        : operation_(operation), children_(std::move(children)) {}

    bool Check(const ActionContext& context) const override {
        // Handled apart because it takes one operand: only the first child is checked, and further
        // ones are ignored. Over the values true, false the result is false.
        if (operation_ == Common::LogicOps::Operation::Not) {
            if (children_.empty())
                throw ArgumentError("A Not condition needs a condition to negate");
            return !children_.front()->Check(context);
        }
        // Each child is checked before the operation is applied, with no early exit, so a child
        // that throws does so even if an earlier value had settled the result.
        std::vector<bool> values;
        for (const IActionCondition* child : children_)
            values.push_back(child->Check(context));
        return Common::LogicOps::Apply(operation_, values);
    }
    // Tells every child, whatever Check gave: in an Or where only one child passed, the other is
    // notified too.
    void OnActionTriggered(ActionContext& context) const override {
        for (IActionCondition* child : children_)
            child->OnActionTriggered(context);
    }

private:
    Common::LogicOps::Operation operation_;
    std::vector<IActionCondition*> children_;
};

} // namespace

// Comparing with invert flips the answer when it is set: able to inspect with invert on gives
// false, unable gives true.
bool CanInspectConditionNode::Check(const ActionContext& context) const {
    return context.player->CanInspect() != invert;
}

// A key that was never written reads as false, so the condition then passes only with invert on.
bool CheckActionBlackboardBool::Check(const ActionContext& context) const {
    return context.actionsController->BlackboardBool(varId) != invert;
}

// The limit is included: with a maxValue of 3, a combo value of 3 passes and 3.5 fails. A reset
// puts the value back to 0.
bool ComboValueCheckCondition::Check(const ActionContext& context) const {
    return context.actionsController->ComboValue() <= maxValue;
}

void DisableSomeCancelsCondition::Init() {
    map_ = {disabledNodes.begin(), disabledNodes.end()};
}

// Blocks only while the current action is in the list. With no current action there is nothing to
// cancel, so it passes.
bool DisableSomeCancelsCondition::Check(const ActionContext& context) const {
    const PlayerActionNodeBase* current = context.activeAction();
    return !current || !map_.contains(current);
}

void GenericConditionNode::Init() {
    node_ = Ext::GetOutput<Common::BooleanNode>(*this, "condition");
}

bool GenericConditionNode::Check(const ActionContext&) const {
    // A missing node is reported when the condition is first checked, not in Init.
    if (!node_)
        throw InvalidOperationError("{} has no boolean node on its condition", LogName());
    // Read anew at each check, so the condition follows the node's value as it changes.
    return node_->GetValue();
}

// Asks about the stun, not about an amount left, so a low meter alone does not fail it. A body
// without a meter passes.
bool HasStaminaCondition::Check(const ActionContext& context) const {
    return !context.player->StaminaStunned();
}

// False outside a play session, where the port finds no active slot.
bool HasTeaConditionNode::Check(const ActionContext& context) const {
    return context.player->CanUseItem();
}

// A key that was never written, or that holds something other than a hit list, gives an empty list
// and so fails.
bool HasTrackedHitEnemies::Check(const ActionContext& context) const {
    return !context.actionsController->BlackboardHits(varId).empty();
}

// Works depth first: linked logic nodes generate their own conditions before the one that uses
// them. Each call adds another object to generated_, which owns it, so pointers from earlier calls
// stay valid.
IActionCondition* ActionLogicConditionNode::GenerateCondition() {
    std::vector<IActionCondition*> children;
    for (ConditionNodeBase* child : Ext::GetOutputsEnumerable<ConditionNodeBase>(*this, "nodes"))
        children.push_back(child->GenerateCondition());
    return generated_.emplace_back(std::make_unique<LogicCondition>(operation, std::move(children))).get();
}

void NoCancelCondition::Init() {
    map_ = {exceptions.begin(), exceptions.end()};
}

// The mirror image of DisableSomeCancelsCondition: here a listed action may be cancelled and
// others may not. An empty list therefore blocks during every current action, whereas an empty
// list there blocks nothing.
bool NoCancelCondition::Check(const ActionContext& context) const {
    const PlayerActionNodeBase* current = context.activeAction();
    return !current || map_.contains(current);
}

// The requirement is included: with 0.5 required, a sprint of exactly 0.5 passes.
bool SprintTimeCondition::Check(const ActionContext& context) const {
    return context.player->SprintTime() >= requirement;
}

} // namespace Velmora::Game

namespace Velmora {
using Game::ActionLogicConditionNode;
using Game::BlackboardConditionNode;
using Game::CanInspectConditionNode;
using Game::CheckActionBlackboardBool;
using Game::ComboValueCheckCondition;
using Game::ConditionNodeBase;
using Game::DisableSomeCancelsCondition;
using Game::GenericConditionNode;
using Game::HasStaminaCondition;
using Game::HasTeaConditionNode;
using Game::HasTrackedHitEnemies;
using Game::NoCancelCondition;
using Game::SelfConditionNode;
using Game::SprintTimeCondition;

// Adds no fields; it is described as the base that the plain conditions below name.
VELMORA_TYPE(SelfConditionNode, ConditionNodeBase) {}

VELMORA_TYPE(BlackboardConditionNode, SelfConditionNode) {
    type.Field("condition", &BlackboardConditionNode::condition);
}

VELMORA_TYPE(CanInspectConditionNode, SelfConditionNode) {
    type.Field("invert", &CanInspectConditionNode::invert);
}

VELMORA_TYPE(CheckActionBlackboardBool, SelfConditionNode) {
    type.Field("varId", &CheckActionBlackboardBool::varId);
    type.Field("invert", &CheckActionBlackboardBool::invert);
}

VELMORA_TYPE(ComboValueCheckCondition, SelfConditionNode) {
    type.Field("maxValue", &ComboValueCheckCondition::maxValue);
}

// The lookup set is not described, as Init rebuilds it from this list.
VELMORA_TYPE(DisableSomeCancelsCondition, SelfConditionNode) {
    type.Field("disabledNodes", &DisableSomeCancelsCondition::disabledNodes);
}

VELMORA_TYPE(GenericConditionNode, SelfConditionNode) {
    type.Field("condition", &GenericConditionNode::condition);
}

VELMORA_TYPE(HasStaminaCondition, SelfConditionNode) {}

VELMORA_TYPE(HasTeaConditionNode, SelfConditionNode) {}

VELMORA_TYPE(HasTrackedHitEnemies, SelfConditionNode) {
    type.Field("varId", &HasTrackedHitEnemies::varId);
}

// Based on ConditionNodeBase directly, because it generates a separate LogicCondition instead of
// checking anything itself.
VELMORA_TYPE(ActionLogicConditionNode, ConditionNodeBase) {
    type.Field("operation", &ActionLogicConditionNode::operation);
    type.Field("nodes", &ActionLogicConditionNode::nodes);
}

VELMORA_TYPE(NoCancelCondition, SelfConditionNode) {
    type.Field("exceptions", &NoCancelCondition::exceptions);
}

VELMORA_TYPE(SprintTimeCondition, SelfConditionNode) {
    type.Field("requirement", &SprintTimeCondition::requirement);
}
} // namespace Velmora
