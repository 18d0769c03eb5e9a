#include "VelmoraGame/PlayerLogic/States/PlayerControlStateMachine.h"

#include "Engine/Physics/Rigidbody2D.h"
#include "VelmoraGame/PlayerLogic/BufferedInputRunner.h"
#include "VelmoraGame/PlayerLogic/PlayerBody.h"
#include "VelmoraGame/PlayerLogic/PlayerController.h"

namespace Velmora::Game {

std::shared_ptr<PlayerControlStateBase> PlayerControlStateMachine::DefaultState() {
    if (Context()->HasControlDisableCondition())
        return std::make_shared<ExternalDisableState>();
    return std::make_shared<PlayerHasControlState>();
}

PlayerBody& PlayerControlStateBase::Body() const {
    return Player().Body();
}

void PlayerControlStateBase::OnDeathAnimationOver() {
    Log::Warning("Death Animation Trigger Ignored because state is {}", DebugName());
}

void PlayerControlStateBase::ResetState() {
    if (Player().HasControlDisableCondition())
        ExitTo(std::make_shared<ExternalDisableState>());
    else
        ExitTo(std::make_shared<PlayerHasControlState>());
}

void NoControlStateBase::Begin() {
    Player().OnHasControlChanged(false);
    if (Body().rb)
        Body().rb->SetVelocity(Vec2(0));
}

void NoControlStateBase::End() {
    Player().OnHasControlChanged(true);
    if (Body().inputRunner)
        Body().inputRunner->ClearBuffer();
}

} // namespace Velmora::Game
