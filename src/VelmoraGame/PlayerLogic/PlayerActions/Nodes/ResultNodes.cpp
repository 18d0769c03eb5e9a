/*
 * Turns the action chosen from a graph into its effect, by one of two routes. State results pass
 * themselves to the player, and GenerateState later builds the state object from the node's
 * settings and the context. Instant results do their work on the player at once and may then reset
 * the actions controller. Attack results also prepare a sorted list of behaviour nodes in Init,
 * which GenerateState relies on. The type descriptions at the end list the fields of each node.
 */
#include "VelmoraGame/PlayerLogic/PlayerActions/Nodes/ResultNodes.h"
#include "VelmoraGame/PlayerLogic/States/KiAttackState.h"
#include "VelmoraGame/PlayerLogic/States/PlayerDashState.h"
#include "VelmoraGame/PlayerLogic/States/PlayerSprintState.h"
#include "VelmoraGame/PlayerLogic/States/UsingItemState.h"

#include "Engine/Content/Type.h"
#include "VelmoraGame/PlayerLogic/PlayerActions/Core/AimAssitHelpers.h"
#include "VelmoraGame/PlayerLogic/PlayerActions/Core/IActionPlayer.h"
#include "VelmoraGame/PlayerLogic/PlayerActions/Core/PlayerActionsController.h"

#include <algorithm>

namespace Velmora::Game {

// No state is built here: the player receives the node itself, and GenerateState is a separate
// call.
void PlayerStateResultBase::Run(ActionContext& context) const {
    context.player->OnActionRequest(*this, context);
}

void InstantActionResultNode::Run(ActionContext& context) const {
    RunInstantAction(context);
    // The controller is checked after the effect, since the effect itself may have ended it. With
    // triggerReset off, the check is skipped too.
    if (triggerReset && context.ControllerAlive())
        context.actionsController->Reset();
}

void AttackResultNode::Init() {
    // Clearing first keeps a repeated Init from listing the behaviours twice.
    behaviours_.clear();
    for (const GraphLink& link : attackBehaviours.Links())
        behaviours_.push_back(link.node);
    // Sorts by y, largest first: nodes at y 40, 10 and 40 come out as the two at 40 in link order,
    // then the one at 10.
    std::ranges::stable_sort(behaviours_, std::ranges::greater{},
                             [](const GraphNode* node) { return node->Position().y; });
}

Vec2 AttackResultNode::AttackDirection(const ActionContext& context) const {
    // Without aim assist the raw input direction is used, even when it is zero; the facing
    // direction is requested only on the assisted path.
    if (!aimAssistEnabled)
        return context.directionInput;
    return AimAssitHelpers::CalculateAimAssistedDirection(context,
                                                          AimAssitHelpers::NeutralBehaviour::UseFacingDirection);
}

// Keeps the order set by Init and drops linked nodes of other types, so the result can be shorter
// than Behaviours().
std::vector<AttackBehaviourNode*> AttackResultNode::BehaviourNodes() const {
    std::vector<AttackBehaviourNode*> nodes;
    for (GraphNode* node : behaviours_)
        if (auto* behaviour = dynamic_cast<AttackBehaviourNode*>(node))
            nodes.push_back(behaviour);
    return nodes;
}

// The state gets a copy of the attack, as this node stays in the graph and can generate further
// states.
std::shared_ptr<PlayerActionStateBase> AttackResultNode::GenerateState(const ActionContext& context) const {
    return std::make_shared<KiAttackState>(AttackDirection(context), attack.Copy(), BehaviourNodes());
}

std::shared_ptr<PlayerActionStateBase> ShootingAttackResultNode::GenerateState(const ActionContext& context) const {
    return std::make_shared<KiAttackState>(AttackDirection(context), attack.Copy(), BehaviourNodes(),
                                           shootingParameters.Copy());
}

void InspectResultNode::RunInstantAction(ActionContext& context) const {
    context.player->OnInspectTrigger();
}

// Up passes true and Down passes false; Target does nothing here.
void SwitchSpecialResult::RunInstantAction(ActionContext& context) const {
    if (mode != SwitchMode::Target)
        context.player->SwitchSpecial(mode == SwitchMode::Up);
}

// Slots count from zero: with three unlocked, targets 0 to 2 are selected, while -1 and 3 are
// ignored without an error.
void SwitchTeaResult::RunInstantAction(ActionContext& context) const {
    if (mode != SwitchMode::Target)
        context.player->SwitchTea(mode == SwitchMode::Up);
    else if (target >= 0 && target < context.player->UnlockedTeaSlots())
        context.player->SelectTeaSlot(target);
}

// Uses the input direction as it is, without the aim assist that attacks can have.
std::shared_ptr<PlayerActionStateBase> DashResultNode::GenerateState(const ActionContext& context) const {
    return std::make_shared<PlayerDashState>(context.directionInput, dashConfigs);
}

std::shared_ptr<PlayerActionStateBase> SprintResultNode::GenerateState(const ActionContext&) const {
    return std::make_shared<PlayerSprintState>();
}

std::shared_ptr<PlayerActionStateBase> UseItemResultNode::GenerateState(const ActionContext& /*context*/) const {
    return std::make_shared<UsingItemState>();
}

} // namespace Velmora::Game

namespace Velmora {
using Game::AttackResultNode;
using Game::DashResultNode;
using Game::InspectResultNode;
using Game::InstantActionResultNode;
using Game::PlayerStateResultBase;
using Game::ResultNodeBase;
using Game::ShootingAttackResultNode;
using Game::SprintResultNode;
using Game::SwitchSpecialResult;
using Game::SwitchTeaResult;
using Game::UseItemResultNode;

VELMORA_TYPE(PlayerStateResultBase, ResultNodeBase) {}

VELMORA_TYPE(InstantActionResultNode, ResultNodeBase) {
    type.Field("triggerReset", &InstantActionResultNode::triggerReset);
}

VELMORA_TYPE(AttackResultNode, PlayerStateResultBase) {
    type.Field("aimAssistEnabled", &AttackResultNode::aimAssistEnabled);
    type.Field("attack", &AttackResultNode::attack);
    type.Field("attackBehaviours", &AttackResultNode::attackBehaviours);
}

// Adds only its own field; the attack fields are described on the base type named here.
VELMORA_TYPE(ShootingAttackResultNode, AttackResultNode) {
    type.Field("shootingParameters", &ShootingAttackResultNode::shootingParameters);
}

VELMORA_TYPE(DashResultNode, PlayerStateResultBase) {
    type.Field("dashConfigs", &DashResultNode::dashConfigs);
}

VELMORA_TYPE(SprintResultNode, PlayerStateResultBase) {}

VELMORA_TYPE(UseItemResultNode, PlayerStateResultBase) {}

VELMORA_TYPE(InspectResultNode, InstantActionResultNode) {}

VELMORA_TYPE(SwitchSpecialResult, InstantActionResultNode) {
    type.Field("mode", &SwitchSpecialResult::mode);
}

VELMORA_TYPE(SwitchTeaResult, InstantActionResultNode) {
    type.Field("mode", &SwitchTeaResult::mode);
    type.Field("target", &SwitchTeaResult::target);
}
} // namespace Velmora
