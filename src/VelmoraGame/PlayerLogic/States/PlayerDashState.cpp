/*
 * Moves the player through a dash and the recovery after it, and hands over to the counter state
 * when an attack is caught. The dash is measured in time: Begin turns distance and speed into a
 * duration, and FixedTick counts it down and trims the last step. How the dash was left is noted
 * in exit_ before the exit, because End uses it to decide whether the body stops or keeps its
 * velocity for the next state. Direction and tags pass on to the recovery, which drifts, reports a
 * miss if nothing was countered in time, and then resets.
 */
#include "VelmoraGame/PlayerLogic/States/PlayerDashState.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/Buffs/BuffHolder.h"
#include "Common/IdTriggers/IdTriggerContext.h"
#include "Common/StatVariables/StatsHolder.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "VelmoraGame/Combat/Hitboxes/CounterContext.h"
#include "VelmoraGame/PlayerLogic/PlayerBody.h"
#include "VelmoraGame/PlayerLogic/PlayerBuffs.h"
#include "VelmoraGame/PlayerLogic/PlayerController.h"
#include "VelmoraGame/PlayerLogic/PlayerIds.h"
#include "VelmoraGame/PlayerLogic/States/PlayerCounterState.h"

#include <algorithm>

namespace Velmora::Game {

namespace {
constexpr const char* DashAnimation = "dash";
constexpr const char* DashStillAnimation = "dash_still";
constexpr const char* DashStopAnimation = "dash_stop";
constexpr const char* IdleAnimation = "idle";
constexpr const char* DashStillStopTrigger = "dash_still_stop";

const Common::IStat* FindStat(PlayerBody& body, const char* id) {
    if (!body.stats || !body.stats->HasStat(id))
        return nullptr;
    return &body.stats->GetStat(id);
}

// A null stat, as FindStat returns for an absent one, leaves the base value unchanged.
float Modified(const Common::IStat* stat, float base) {
    return stat ? stat->ApplyAsModifiers(base) : base;
}

void FireTrigger(PlayerBody& body, std::string_view id) {
    if (body.idTrigger)
        body.idTrigger->FireTrigger(id);
}
} // namespace

float PlayerDashState::Velocity() const {
    return Modified(speedMod_, configs_.dashVel);
}

float PlayerDashState::Distance() const {
    return Modified(distanceMod_, configs_.dashDistance);
}

void PlayerDashState::Begin() {
    speedMod_ = FindStat(Body(), PlayerStatIds::DashSpeedModifier);
    distanceMod_ = FindStat(Body(), PlayerStatIds::DashDistanceModifier);
    ChooseDirection();
    const bool moving = direction_ != Vec2(0);
    // A distance of 3 at a speed of 12 lasts 0.25 seconds. A still dash covers no distance, so its
    // length comes from the configs.
    duration_ = moving ? Distance() / Velocity() : configs_.stillDashTime;
    // Tags, duration and velocity must all be set before the hitbox ping below, since a counter it
    // causes takes them over at once.
    CollectTags();
    // A purely vertical dash keeps the way the player was already looking.
    if (direction_.x != 0)
        Body().SetLookVector(direction_);
    // Counts seconds of the dash, not distance.
    travelled_ = 0;
    SetVelocity(direction_ * Velocity());
    // Attack volumes that already touch the player meet the dash now, which may leave this state at once.
    Player().FireHitboxPing();
    // If the ping already led to another state, starting the dash animation and triggers now would
    // play over it.
    if (IsActive())
        PlayStartVisuals();
}

void PlayerDashState::ChooseDirection() {
    const Common::FlagVariable* stillDisarm = Player().Configs().stillDisarmEnabledVariable;
    // While the still disarm is allowed, a missing direction stays missing and makes a still dash.
    // Otherwise the look vector stands in, and a missing variable counts as not allowed.
    const bool stillAllowed = stillDisarm && stillDisarm->IsUp();
    if (!stillAllowed && glm::dot(direction_, direction_) < NoDirectionSquared)
        direction_ = Body().LookVector();
    direction_ = Normalized(direction_);
}

void PlayerDashState::CollectTags() {
    const Common::BuffHolder* buffs = Body().buffs.Get();
    const std::vector<std::string> tags =
        buffs ? PlayerDashEffectTagBuff::DashTags(configs_.tags, *buffs) : configs_.tags;
    // The set is fixed for this dash and shared read-only with the recovery and counter states, so
    // buffs changing midway do not alter it.
    tags_ = std::make_shared<const std::set<std::string>>(tags.begin(), tags.end());
}

void PlayerDashState::PlayStartVisuals() {
    PlayerBody& body = Body();
    const bool moving = direction_ != Vec2(0);
    if (body.animator)
        body.animator->Play(moving ? DashAnimation : DashStillAnimation);
    for (const std::string& trigger : configs_.startTriggers)
        FireTrigger(body, trigger);
    body.UpdateBodyFlip();
    if (moving) {
        FireTrigger(body, PlayerTriggerIds::DashMovingStart);
        body.triggers.DashStart.Invoke();
    } else {
        FireTrigger(body, PlayerTriggerIds::DashStationaryStart);
        body.triggers.StationaryBlockStart.Invoke();
    }
}

void PlayerDashState::FixedTick() {
    const float remaining = duration_ - travelled_;
    if (remaining <= 0) {
        exit_ = ExitMode::Finish;
        ExitTo(std::make_shared<DashRecoverState>(direction_, configs_, tags_));
        return;
    }
    // The last step covers only what is left, so that the dash ends on its distance.
    const float step = Time::Delta();
    // With a duration of 0.25 and steps of 0.1, two steps run at full speed. The third has 0.05
    // left and runs at half speed, and the next call starts the recovery.
    if (remaining < step)
        SetVelocity(direction_ * Velocity() * (remaining / step));
    travelled_ += step;
}

float PlayerDashState::TakeRemainingForCounter() {
    exit_ = ExitMode::Counter;
    // The last step counts in full, so the time spent can exceed the duration: 0.25 - 0.3 would
    // give -0.05, which is raised to 0.
    const float remaining = std::max(duration_ - travelled_, 0.0f);
    // The counter state only stops a slide it was given time for, so with none left the body has
    // to be stopped here.
    if (remaining == 0)
        SetVelocity(Vec2(0));
    return remaining;
}

void PlayerDashState::OnCountered(const std::shared_ptr<CounterContext>& context) {
    const CounterableHitbox* hitbox = context->hitbox.Get();
    Log::Info("Countered: {} - Active: {}", hitbox ? hitbox->GetObject().Path() : "null",
              hitbox && hitbox->IsActiveAndEnabled());
    const float remaining = TakeRemainingForCounter();
    ExitTo(std::make_shared<PlayerCounterState>(context, tags_, remaining));
}

void PlayerDashState::OnShovedBy(IShover& shover, const KnockbackPreset* knockback) {
    // Noted before the base handles the shove, as that may leave the state and run End, which
    // would otherwise not know the reason.
    exit_ = ExitMode::Shove;
    PlayerActionStateBase::OnShovedBy(shover, knockback);
}

void PlayerDashState::End() {
    // Only a cancel stops the body and returns to idle. The other exits leave the velocity alone,
    // so the recovery can set its drift and a counter can slide on.
    if (exit_ == ExitMode::Cancel) {
        SetVelocity(Vec2(0));
        if (Body().animator)
            Body().animator->Play(IdleAnimation);
    } else if (Body().animator) {
        Body().animator->SetTrigger(DashStillStopTrigger);
    }
}

void PlayerDashState::SetVelocity(Vec2 velocity) {
    if (Body().rb)
        Body().rb->SetVelocity(velocity);
}

void DashRecoverState::Begin() {
    timer_ = Common::Stopwatch::CreateAndStart();
    if (Body().rb)
        Body().rb->SetVelocity(direction_ * configs_.driftVel);
}

void DashRecoverState::Tick() {
    const float elapsed = timer_.ElapsedSeconds();
    // Both limits run from the start of the recovery, not one after the other. With
    // recoverInvicibility 0.1 and recoverTime 0.3, the stop comes just after 0.1 seconds and the
    // reset just after 0.3.
    if (stopped_) {
        if (elapsed > configs_.recoverTime)
            ResetState();
        return;
    }
    if (elapsed <= configs_.recoverInvicibility)
        return;
    stopped_ = true;
    if (glm::length(direction_) > 0 && Body().animator)
        Body().animator->Play(DashStopAnimation);
    // The miss is reported once, at the stop. A counter that comes earlier leaves through
    // OnCountered, and no miss is reported from here.
    Player().OnMiss();
}

void DashRecoverState::OnCountered(const std::shared_ptr<CounterContext>& context) {
    // No dash time is passed on, and End clears the drift, so this counter starts without a slide.
    ExitTo(std::make_shared<PlayerCounterState>(context, tags_, 0.0f));
}

void DashRecoverState::End() {
    if (Body().rb)
        Body().rb->SetVelocity(Vec2(0));
    // The dash's End set this trigger. Clearing it keeps an unused one from cutting short a later
    // still dash.
    if (Body().animator)
        Body().animator->ResetTrigger(DashStillStopTrigger);
}

} // namespace Velmora::Game
