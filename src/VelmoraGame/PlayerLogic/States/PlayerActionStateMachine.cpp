#include "VelmoraGame/PlayerLogic/States/PlayerActionStateMachine.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/Movement/MovementUtils.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "VelmoraGame/PlayerLogic/PlayerActions/Core/PlayerActionsController.h"
#include "VelmoraGame/PlayerLogic/PlayerActions/Core/PlayerActionsPort.h"
#include "VelmoraGame/PlayerLogic/PlayerActions/Nodes/ResultNodes.h"
#include "VelmoraGame/PlayerLogic/PlayerBody.h"
#include "VelmoraGame/PlayerLogic/PlayerConfigs.h"
#include "VelmoraGame/PlayerLogic/PlayerController.h"

namespace Velmora::Game {

std::shared_ptr<PlayerActionStateBase> PlayerActionStateMachine::DefaultState() {
    PlayerController* player = Context();
    if (player->HasControl())
        return std::make_shared<FreeMoveState>(player->DefaultMover());
    return std::make_shared<PuppetState>();
}

PlayerBody& PlayerActionStateBase::Body() const {
    return Player().Body();
}

// A disarm clip may run on for a frame after its counter was left for a state that plays nothing at once; its
// keyframe then reaches a state that never countered, and is dropped.
void PlayerActionStateBase::OnCounterKeyframe() {
    Log::Warning("Shouldn't be triggering counter keyframe in this state ({})", TypeName());
}

bool PlayerActionStateBase::IsActionAllowed(const PlayerActionNodeBase& action, const ActionContext& context) const {
    return IsActionAllowedBy(ActionTypeFilter(), action, context);
}

void PlayerActionStateBase::OnActionRequest(const PlayerStateResultBase& result, const ActionContext& context) {
    std::shared_ptr<PlayerActionStateBase> next = result.GenerateState(context);
    // TODO(item-state): the item result builds its state; until then it leaves nothing.
    if (!next)
        return;
    ExitTo(std::move(next));
}

void PlayerActionStateBase::ResetState() {
    if (Player().HasControl())
        ExitTo(std::make_shared<FreeMoveState>(Player().DefaultMover()));
    else
        ExitTo(std::make_shared<PuppetState>());
}

Vec2 PlayerActionStateBase::GetWind() const {
    return Body().GetWindVector();
}

void PlayerFreeStateBase::Begin() {
    if (const Common::FlagVariable* free = Player().Configs().isFreeVariable)
        free->Raise();
}

void PlayerFreeStateBase::End() {
    if (const Common::FlagVariable* free = Player().Configs().isFreeVariable)
        free->Lower();
}

void PlayerFreeStateBase::Tick() {
    Body().UpdateBodyFlip();
}

void FreeMoveState::Begin() {
    PlayerFreeStateBase::Begin();
    if (PlayerActionsController* actions = Player().ActionsController())
        actions->OnPlayerFree();
    if (Body().animator)
        Body().animator->SetFloat(MoveSpeedAnimationMultiplier, Player().BaseMoveAnimationSpeed());
}

void FreeMoveState::FixedTick() {
    if (mover_)
        Common::MovementUtils::DoFixedUpdate(*mover_, Body(), Player().DirectionInput(), GetWind());
}

void FreeMoveState::End() {
    PlayerFreeStateBase::End();
    if (Body().rb)
        Body().rb->SetVelocity(Vec2(0));
}

} // namespace Velmora::Game
