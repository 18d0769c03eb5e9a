/*
 * Matches buffered inputs against a trigger's description and consumes the input once the trigger
 * is taken. The node types described below hold the settings from which BuildTrigger makes the
 * trigger objects.
 */
#include "VelmoraGame/PlayerLogic/PlayerActions/Triggers/TriggerNodes.h"

#include "Engine/Content/Type.h"
#include "VelmoraGame/PlayerLogic/PlayerActions/Core/IActionPlayer.h"

namespace Velmora::Game {

// Only compares; the input stays in the buffer, so a trigger that passes without its action being
// taken costs nothing.
bool InputTrigger::Check(const ActionContext&, const InputTriggerEvent& event) const {
    return ComboInputHelpers::Matches(inputTrigger, event.input);
}

// Without a player in the context the input is left unconsumed.
void InputTrigger::OnTriggered(ActionContext& context, const InputTriggerEvent& event) const {
    if (context.player)
        context.player->ConsumeInput(event.input);
}

} // namespace Velmora::Game

namespace Velmora {
using Game::ActionTriggerNodeBase;
using Game::AutomaticTriggerNode;
using Game::InputTriggerNode;
using Game::ReleaseChargeTriggerNode;
using Game::SimpleInputTriggerNode;

VELMORA_TYPE(SimpleInputTriggerNode, ActionTriggerNodeBase) {
    type.Field("inputTrigger", &SimpleInputTriggerNode::inputTrigger);
}

VELMORA_TYPE(AutomaticTriggerNode, ActionTriggerNodeBase) {}

VELMORA_TYPE(ReleaseChargeTriggerNode, ActionTriggerNodeBase) {
    type.Field("input", &ReleaseChargeTriggerNode::input);
    type.Field("requirement", &ReleaseChargeTriggerNode::requirement);
}

VELMORA_TYPE(InputTriggerNode, GraphNode) {}
} // namespace Velmora
