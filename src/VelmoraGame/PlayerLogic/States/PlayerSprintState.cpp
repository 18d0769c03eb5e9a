/*
 * Runs a sprint that builds up over time and costs stamina. FixedTick moves the body and records
 * whether it stands still; Tick turns the build-up timer into a blend, charges stamina and watches
 * the button. The tracked variables stopped_ and hitTarget_ link the two, and their callbacks fire
 * triggers and refresh speed. Finish is the state's own way out, and End tells it from an
 * interruption by toIdle_.
 */
#include "VelmoraGame/PlayerLogic/States/PlayerSprintState.h"

#include "Common/IdTriggers/IdTriggerContext.h"
#include "Common/Movement/MovementUtils.h"
#include "Common/StatVariables/StatsHolder.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "VelmoraGame/Combat/Stamina.h"
#include "VelmoraGame/PlayerLogic/BufferedInputRunner.h"
#include "VelmoraGame/PlayerLogic/PlayerActions/Core/PlayerActionSetGraph.h"
#include "VelmoraGame/PlayerLogic/PlayerBody.h"
#include "VelmoraGame/PlayerLogic/PlayerController.h"
#include "VelmoraGame/PlayerLogic/PlayerIds.h"
#include "VelmoraGame/PlayerLogic/PlayerOverridePreset.h"

#include <algorithm>

namespace Velmora::Game {

float PlayerSprintState::TUnclamped() const {
    return buildupTimer_.ElapsedSeconds() / configs_.timeToTarget;
}

// With a timeToTarget of 2, three seconds of running give 1.5 unclamped but 1 here, so the
// movement blend never overshoots the target preset.
float PlayerSprintState::T() const {
    return std::clamp(TUnclamped(), 0.0f, 1.0f);
}

float PlayerSprintState::BaseCostPerSecond() const {
    return hitTarget_ ? configs_.targetCostPerSecond : configs_.BuildUpCostPerSecond();
}

// The stat scales whichever rate applies: a base of 10 with a stat of 0.8 costs 8 per second.
// Without the stat the base rate stands.
float PlayerSprintState::CurrentCostPerSecond() const {
    return multiplierStat_ ? BaseCostPerSecond() * multiplierStat_->Value() : BaseCostPerSecond();
}

bool PlayerSprintState::IsActionAllowed(const PlayerActionNodeBase& action, const ActionContext& context) const {
    return !action.HasType(ActionType::Sprint, context);
}

void PlayerSprintState::Begin() {
    PlayerFreeStateBase::Begin();
    exitTimer_ = RilletTools::Timer::CreateStopped();
    const PlayerOverridePreset* preset = Player().OverridePreset();
    configs_ = preset ? preset->SprintParameters : Player().Configs().sprint;
    PlayerBody& body = Body();
    if (body.stats && body.stats->HasStat(PlayerStatIds::SprintCostModifier))
        multiplierStat_ = &body.stats->GetStat(PlayerStatIds::SprintCostModifier);
    // Starts as stopped, so the first physics step that finds the body moving counts as a change
    // and fires the start trigger.
    stopped_ = Basics::TrackedVariable<bool>(true, {this, [this](bool was, bool is) { OnStoppedChanged(was, is); }});
    hitTarget_ = Basics::TrackedVariable<bool>(
        false, {this, [this](bool was, bool is) { OnHitTargetMovementChanged(was, is); }});
    movementMixer_.SetMovements(configs_.startingMovement, configs_.targetMovement, 0);
    if (body.animator)
        body.animator->SetBool(SprintingParameter, true);
    ResetBuildup();
}

void PlayerSprintState::ResetBuildup() {
    buildupTimer_ = RilletTools::Timer::CreateAndStart();
    hitTarget_ = false;
}

void PlayerSprintState::FixedTick() {
    movementMixer_.DoFixedUpdateMove(Body(), Player().DirectionInput(), GetWind());
    stopped_ = Common::MovingCharHelpers::GetSpeed(Body()) <= StoppedSpeed;
}

void PlayerSprintState::Tick() {
    PlayerFreeStateBase::Tick();
    // Updated before Pay, so the frame that reaches the target is already charged at the holding
    // rate.
    hitTarget_ = T() >= 1;
    if (!hitTarget_)
        RefreshSpeed();
    if (Body().animator)
        Body().animator->SetFloat(SprintTParameter, TUnclamped());
    if (stopped_)
        ResetBuildup();
    else
        Pay();
    // Pay may just have finished the sprint; an ended state must not finish a second time.
    if (IsActive())
        CheckRelease();
}

void PlayerSprintState::RefreshSpeed() {
    const float t = T();
    // At half the build-up, a multiplier of 1.5 gives 1 + 0.5 * 0.5 = 1.25 times the animation
    // speed.
    if (Body().animator)
        Body().animator->SetFloat(FreeMoveState::MoveSpeedAnimationMultiplier,
                                  1 + (configs_.animationSpeedMultiplier - 1) * t);
    movementMixer_.SetMovementLerp(t);
}

void PlayerSprintState::Pay() {
    // A body without stamina sprints for free.
    Stamina* stamina = Body().stamina.Get();
    if (stamina && !stamina->TrySpend(CurrentCostPerSecond() * Time::Delta()))
        Finish();
}

void PlayerSprintState::CheckRelease() {
    const BufferedInputRunner* input = Body().inputRunner.Get();
    if (input && input->IsHeld(InputCommand::Sprint)) {
        exitTimer_.ClearAndStop();
        return;
    }
    // The first frame without the button only starts the timer; later frames compare it with the
    // tolerance, and pressing again clears it. A missing input runner counts as a released button.
    if (exitTimer_.Stopped())
        exitTimer_.Restart();
    else if (exitTimer_.ElapsedSeconds() > configs_.toleranceTime)
        Finish();
}

void PlayerSprintState::Finish() {
    // Must be set before ResetState, because End reads it to decide whether the body keeps its
    // velocity.
    toIdle_ = true;
    ResetState();
}

void PlayerSprintState::OnStoppedChanged(bool /*wasStopped*/, bool isStopped) {
    if (isStopped)
        ResetBuildup();
    else if (Body().idTrigger)
        Body().idTrigger->FireTrigger(SprintStartTrigger);
}

void PlayerSprintState::OnHitTargetMovementChanged(bool, bool) {
    if (Body().idTrigger)
        Body().idTrigger->FireTrigger(PlayerTriggerIds::SprintMax);
    // Tick stops refreshing once the target is reached, so this call applies the final blend of 1.
    RefreshSpeed();
}

void PlayerSprintState::End() {
    PlayerFreeStateBase::End();
    if (Body().animator) {
        Body().animator->SetBool(SprintingParameter, false);
        Body().animator->SetFloat(SprintTParameter, 0);
    }
    // Returning to free move keeps the momentum; when something else ends the sprint, the body
    // stops.
    if (!toIdle_ && Body().rb)
        Body().rb->SetVelocity(Vec2(0));
}

} // namespace Velmora::Game
