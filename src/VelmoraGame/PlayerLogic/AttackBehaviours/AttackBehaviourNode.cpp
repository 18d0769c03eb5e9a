#include "VelmoraGame/PlayerLogic/AttackBehaviours/AttackBehaviourNode.h"

#include "Common/IdTriggers/IdTriggerContext.h"
#include "Engine/Content/Type.h"
#include "VelmoraGame/PlayerLogic/PlayerBody.h"
#include "VelmoraGame/PlayerLogic/PlayerController.h"
#include "VelmoraGame/PlayerLogic/States/KiAttackState.h"

namespace Velmora::Game {

void FireIdTrigger::FireOn(PossibleTriggerSteps step, const AttackBehaviourContext& context) const {
    if (step != fireOn || !context.player)
        return;
    if (auto& trigger = context.player->Body().idTrigger)
        trigger->FireTrigger(id);
}

void RedirectAttackBehaviour::OnUpdate(AttackBehaviourContext& context) {
    KiAttackState* state = context.attackState;
    if (!state || !context.player)
        return;
    const float time = state->TimeInState();
    if (time <= minTime || time >= maxTime)
        return;
    const Vec2 input = context.player->DirectionInput();
    if (glm::length(input) > MinInput)
        state->Redirect(input);
}

} // namespace Velmora::Game

namespace Velmora {
using Game::AttackBehaviourNode;
using Game::FireIdTrigger;
using Game::RedirectAttackBehaviour;

VELMORA_TYPE(AttackBehaviourNode, GraphNode) {
    type.Field("result", &AttackBehaviourNode::result);
}

VELMORA_TYPE(FireIdTrigger, AttackBehaviourNode) {
    type.Field("id", &FireIdTrigger::id);
    type.Field("fireOn", &FireIdTrigger::fireOn);
}

VELMORA_TYPE(RedirectAttackBehaviour, AttackBehaviourNode) {
    type.Field("minTime", &RedirectAttackBehaviour::minTime);
    type.Field("maxTime", &RedirectAttackBehaviour::maxTime);
    type.Field("deadzone", &RedirectAttackBehaviour::deadzone);
}

} // namespace Velmora
