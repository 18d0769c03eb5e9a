/*
 * Resolves the port links of an action graph into direct pointers and runs the check and trigger
 * steps of its nodes. Init fills the lists of options, conditions and costs; Check then decides
 * whether a node may be taken, OnTriggered applies its effects, and Run hands it to the
 * controller. Concrete actions carry costs and a result, while links ask a target that is looked
 * up from the context on each call. The type descriptions at the end tie the ports and settings to
 * their names in content.
 */
#include "VelmoraGame/PlayerLogic/PlayerActions/Core/PlayerActionSetGraph.h"

#include "Common/NodeGraphs/NodeGraphExtensions.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "Engine/Rendering/Sprite.h"
#include "VelmoraGame/PlayerLogic/PlayerActions/Core/PlayerActionsController.h"
#include "VelmoraGame/PlayerLogic/PlayerActions/Nodes/ActionNodes.h"

#include <algorithm>
#include <fmt/format.h>

namespace Velmora::Game {

namespace Ext = Common::NodeGraphExtensions;

namespace {

/// Appends the items not yet in `into`, keeping first-seen order.
template <class T>
void UniteInto(std::vector<T*>& into, const std::vector<T*>& more) {
    // Compares pointers, so a cost or condition node linked twice is collected or told once.
    // Uniting {A} with {B, A, null} gives {A, B}.
    for (T* item : more)
        if (item && std::ranges::find(into, item) == into.end())
            into.push_back(item);
}

} // namespace

// One flag shared by all nodes, so a change to a single node's count is enough to ask for a
// redraw.
bool PlayerActionNodeBase::EditorRepaint = false;

PlayerActionRootNode& PlayerActionSetGraph::info() {
    // OnLoaded normally fills the pointer; a graph loaded without a root, or not loaded at all,
    // gets one on the first call, so this call can change the graph.
    if (!root_)
        root_ = &Ext::SetupStartingNode<PlayerActionRootNode>(*this);
    return *root_;
}

void PlayerActionSetGraph::OnLoaded() {
    NodeGraph::OnLoaded();
    root_ = Ext::FindNode<PlayerActionRootNode>(*this);
}

// Reads Trigger, Options and NextOptions, which the nodes' Init fills, so the nodes must be
// initialised first.
void PlayerActionSetGraph::Check(LoadContext& context) const {
    const LoadContext nodes = context.At("nodes");
    auto checkOptions = [&](const GraphNode& owner, const std::vector<PlayerActionNodeBase*>& options) {
        // The report goes to the node that lists the option, because the remedy is to change that
        // node's link. Special attacks are exempt from this test.
        for (const PlayerActionNodeBase* option : options)
            if (!option->Trigger && !dynamic_cast<const SpecialAttackActionNode*>(option))
                nodes.At(owner.Name())
                    .Report(fmt::format("the option \"{}\" has no trigger; link to it instead", option->Name()));
    };
    for (const auto& node : Nodes()) {
        if (const auto* root = dynamic_cast<const PlayerActionRootNode*>(node.get()))
            checkOptions(*root, root->Options);
        else if (const auto* action = dynamic_cast<const ConcreteActionNodeBase*>(node.get()))
            checkOptions(*action, action->NextOptions);
        if (const auto* link = dynamic_cast<const NodeOptionsLink*>(node.get()); link && link->SortedOptions().empty())
            nodes.At(link->Name()).Report("an options link needs at least one option");
    }
}

void PlayerActionRootNode::Init() {
    Options = Ext::GetOutputsArray<PlayerActionNodeBase>(*this, "next");
}

void PlayerActionNodeBase::ChangeActiveCount(int by) {
    activeCount_ += by;
    EditorRepaint = true;
}

std::string PlayerActionNodeBase::GetPrettyName() const {
    return fmt::format("{0}({1})", Name(), TypeName());
}

void PlayerActionNodeBase::OnTriggered(ActionContext& context) const {
    // The controller may have been replaced while the action ran; the combo value is then skipped,
    // but the effects still run. With a live controller the sum is stored first, so the effects
    // already see it: 1.5 plus a comboValue of 0.5 reads as 2.
    if (context.ControllerAlive())
        context.actionsController->SetComboValue(context.actionsController->ComboValue() + comboValue);
    RunTriggerEffects(context);
}

PlayerActionSetGraph* PlayerActionNodeBase::ActionSet() const {
    // Gives null when the node sits in another kind of graph, which actionSetInfo passes on as
    // null.
    return dynamic_cast<PlayerActionSetGraph*>(&Graph());
}

PlayerActionRootNode* PlayerActionNodeBase::actionSetInfo() const {
    PlayerActionSetGraph* set = ActionSet();
    return set ? Ext::FindNode<PlayerActionRootNode>(*set) : nullptr;
}

// Overrides must call this before filling their own lists, because it clears NextOptions. Clearing
// also keeps a repeated Init from holding on to pointers of links that are gone.
void PlayerActionNodeBase::Init() {
    activeCount_ = 0;
    Trigger = BuildTrigger();
    NextOptions.clear();
    Conditions.clear();
    std::vector<IActionCondition*> generated;
    for (ConditionNodeBase* node : Ext::GetOutputsEnumerable<ConditionNodeBase>(*this, "conditions"))
        generated.push_back(node->GenerateCondition());
    // Linked conditions go in before the innate ones, and ConditionsPass and TellConditions both
    // follow this order.
    UniteInto(Conditions, generated);
    UniteInto(Conditions, BuildInnateConditions());
}

bool PlayerActionNodeBase::ConditionsPass(const ActionContext& context) const {
    return std::ranges::all_of(Conditions,
                               [&](const IActionCondition* condition) { return condition->Check(context); });
}

void PlayerActionNodeBase::TellConditions(ActionContext& context) const {
    for (IActionCondition* condition : Conditions)
        condition->OnActionTriggered(context);
}

void ConcreteActionNodeBase::Init() {
    PlayerActionNodeBase::Init();
    Costs.clear();
    std::vector<IActionCost*> generated;
    for (CostNodeBase* node : Ext::GetOutputsEnumerable<CostNodeBase>(*this, "costs"))
        generated.push_back(node->GenerateCost());
    UniteInto(Costs, generated);
    UniteInto(Costs, BuildInnateCosts());
    // Has to come after the base Init, which empties this list.
    NextOptions = Ext::GetOutputsArray<PlayerActionNodeBase>(*this, "next");
    types.clear();
    for (ActionTypePropertyNode* property : Ext::GetOutputsEnumerable<ActionTypePropertyNode>(*this, "properties"))
        types.insert(property->type);
    // The node's own type joins those of its property nodes; the set absorbs a property that
    // repeats it.
    types.insert(actionType);
    result_ = Ext::GetOutput<ResultNodeBase>(*this, "result");
}

ResultNodeBase& ConcreteActionNodeBase::GetResult() const {
    // A missing result does not stop Init; it surfaces here on first use, which includes
    // IsInstant.
    if (!result_)
        throw InvalidOperationError("The action {} has no result", GetPrettyName());
    return *result_;
}

bool ConcreteActionNodeBase::IsInstant(const ActionContext&) const {
    return GetResult().IsInstant();
}

bool ConcreteActionNodeBase::Check(const ActionContext& context, bool isLink) const {
    if (!isLink && !TriggerPasses(context))
        return false;
    if (!ConditionsPass(context))
        return false;
    // Costs are tested last because CanCollect is not a pure query: a cost that cannot be paid may
    // fire a failure trigger on the player. An action whose trigger or conditions fail therefore
    // reports nothing, and the first failing cost ends the test.
    return std::ranges::all_of(Costs, [&](IActionCost* cost) { return cost->CanCollect(context); });
}

void ConcreteActionNodeBase::RunTriggerEffects(ActionContext& context) const {
    // When reached through a link, this node's own trigger was not what started it, so it is left
    // alone.
    if (!context.fromLink && Trigger)
        Trigger->OnTriggered(context);
    // Collect returns nothing, so a payment that fails goes unnoticed here; Check has to pass for
    // the same context beforehand.
    for (IActionCost* cost : Costs)
        cost->Collect(context);
    // Conditions are told after the costs, so they see the player's meters as they stand after
    // payment.
    TellConditions(context);
}

void ConcreteActionNodeBase::Run(ActionContext& context) {
    // Calling back by node kind lets the controller tell actions from links without a cast. The
    // context must carry a live controller.
    context.actionsController->OnConcreteNodeRun(*this, context);
}

std::shared_ptr<IActionTrigger> PlayerLinkNodeBase::BuildTrigger() {
    auto* node = Ext::GetOutput<ActionTriggerNodeBase>(*this, "trigger");
    // Without a trigger node the link fails TriggerPasses, so it can be taken only as the target
    // of another link.
    return node ? node->BuildTrigger() : nullptr;
}

bool PlayerLinkNodeBase::HasType(ActionType type, const ActionContext& context) const {
    const PlayerActionNodeBase* target = GetLinkTarget(context);
    return target && target->HasType(type, context);
}

bool PlayerLinkNodeBase::Check(const ActionContext& context, bool isLink) const {
    if (!isLink && !TriggerPasses(context))
        return false;
    // The target is checked as a link, so it needs no trigger of its own, but its conditions and
    // costs still count. They are tested before this link's own conditions.
    const PlayerActionNodeBase* target = GetLinkTarget(context);
    if (!target || !target->Check(context, true))
        return false;
    return ConditionsPass(context);
}

void PlayerLinkNodeBase::RunTriggerEffects(ActionContext& context) const {
    // A link has no costs; those of the target are collected when the target itself is triggered.
    // Unlike a concrete action, a link tells its conditions before its trigger.
    TellConditions(context);
    if (!context.fromLink && Trigger)
        Trigger->OnTriggered(context);
}

ConcreteActionNodeBase* PlayerLinkNodeBase::GetConcreteNode(const ActionContext& context) {
    PlayerActionNodeBase* target = GetLinkTarget(context);
    // Follows a chain of links recursively, so the chain must end in a concrete action or in a
    // link without a target, which gives null.
    return target ? target->GetConcreteNode(context) : nullptr;
}

void PlayerLinkNodeBase::Run(ActionContext& context) {
    context.actionsController->OnLinkNodeRun(*this, context);
}

PlayerActionNodeBase* ActionContext::activeAction() const {
    // The raw controller pointer may dangle once the controller is replaced, so it is followed
    // only after the liveness test.
    return ControllerAlive() ? actionsController->CurrentAction() : nullptr;
}

} // namespace Velmora::Game

namespace Velmora {
using Game::ActionTriggerNodeBase;
using Game::ActionTypePropertyNode;
using Game::ActionUIPropertyNode;
using Game::ConcreteActionNodeBase;
using Game::ConditionNodeBase;
using Game::CostNodeBase;
using Game::PlayerActionNodeBase;
using Game::PlayerActionRootNode;
using Game::PlayerActionSetGraph;
using Game::PlayerLinkNodeBase;
using Game::PropertyNodeBase;
using Game::ResultNodeBase;

// The quoted names are the keys used in content: a member can be renamed freely, but changing a
// string breaks content that uses the old one.
VELMORA_TYPE(PlayerActionSetGraph, NodeGraph) {
    type.Field("_id", &PlayerActionSetGraph::_id);
}

VELMORA_TYPE(PlayerActionRootNode, GraphNode) {
    type.Field("next", &PlayerActionRootNode::next);
}

// Trigger, Conditions and NextOptions are not described, since Init rebuilds them from the ports.
VELMORA_TYPE(PlayerActionNodeBase, GraphNode) {
    type.Field("previous", &PlayerActionNodeBase::previous);
    type.Field("properties", &PlayerActionNodeBase::properties);
    type.Field("conditions", &PlayerActionNodeBase::conditions);
    type.Field("priority", &PlayerActionNodeBase::priority);
    type.Field("comboValue", &PlayerActionNodeBase::comboValue);
}

VELMORA_TYPE(ConcreteActionNodeBase, PlayerActionNodeBase) {
    type.Field("next", &ConcreteActionNodeBase::next);
    type.Field("result", &ConcreteActionNodeBase::result);
    type.Field("costs", &ConcreteActionNodeBase::costs);
    type.Field("actionType", &ConcreteActionNodeBase::actionType);
}

VELMORA_TYPE(PlayerLinkNodeBase, PlayerActionNodeBase) {
    type.Field("trigger", &PlayerLinkNodeBase::trigger);
}

VELMORA_TYPE(ResultNodeBase, GraphNode) {
    type.Field("result", &ResultNodeBase::result);
}

VELMORA_TYPE(ConditionNodeBase, GraphNode) {
    type.Field("parent", &ConditionNodeBase::parent);
}

VELMORA_TYPE(CostNodeBase, GraphNode) {
    type.Field("parent", &CostNodeBase::parent);
}

VELMORA_TYPE(PropertyNodeBase, GraphNode) {
    type.Field("parent", &PropertyNodeBase::parent);
}

// Content names a node's class under "type", so this field is written "actionType".
VELMORA_TYPE(ActionTypePropertyNode, PropertyNodeBase) {
    type.Field("actionType", &ActionTypePropertyNode::type);
}

VELMORA_TYPE(ActionUIPropertyNode, PropertyNodeBase) {
    type.Field("sprite", &ActionUIPropertyNode::sprite);
}

VELMORA_TYPE(ActionTriggerNodeBase, GraphNode) {
    type.Field("trigger", &ActionTriggerNodeBase::trigger);
}
} // namespace Velmora
