/*
 * Gives the action states their shared reactions and implements the puppet and free states. Hits,
 * shoves, portals, scripted walks and action requests all work the same way: they build the next
 * state and hand it to ExitTo. Having control decides between free move and puppet, both for the
 * default state and on a reset. The free states raise a flag in Begin and lower it in End, so a
 * subclass that overrides either must call the base version.
 */
#include "VelmoraGame/PlayerLogic/States/PlayerActionStateMachine.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/IdTriggers/IdTriggerContext.h"
#include "Common/Movement/MovementUtils.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "VelmoraGame/Combat/Health.h"
#include "VelmoraGame/Combat/Hitboxes/CounterableHitbox.h"
#include "VelmoraGame/Combat/KnockbackPreset.h"
#include "VelmoraGame/Combat/Stamina.h"
#include "VelmoraGame/EnemyLogic/EnemyEnduranceHitEventContext.h"
#include "VelmoraGame/PlayerLogic/PlayerActions/Core/PlayerActionsController.h"
#include "VelmoraGame/PlayerLogic/PlayerActions/Core/PlayerActionsPort.h"
#include "VelmoraGame/PlayerLogic/PlayerActions/Nodes/ResultNodes.h"
#include "VelmoraGame/PlayerLogic/PlayerBody.h"
#include "VelmoraGame/PlayerLogic/PlayerConfigs.h"
#include "VelmoraGame/PlayerLogic/PlayerController.h"
#include "VelmoraGame/PlayerLogic/PlayerIds.h"
#include "VelmoraGame/PlayerLogic/States/KnockbackState.h"
#include "VelmoraGame/PlayerLogic/States/ScriptedMoveStates.h"
#include "VelmoraGame/Traversal/ScenePortal.h"

namespace Velmora::Game {

std::shared_ptr<PlayerActionStateBase> PlayerActionStateMachine::DefaultState() {
    PlayerController* player = Context();
    // The same choice as in ResetState; the two must agree, or a fresh machine and a reset one
    // would rest in different states.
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

namespace {

/// Shorter offsets give no knockback direction.
constexpr float MinKnockbackDirectionLength = 1e-5f;

/// A knockback along `direction` by the preset, or by the configs' own times and distance without one.
std::shared_ptr<KnockbackState> KnockbackBy(const KnockbackPreset* preset, const PlayerConfigs& configs, Vec2 direction,
                                            bool tookDamage, float delay) {
    // A preset replaces the distance and both times together; values are never mixed between
    // preset and configs.
    const float distance = preset ? preset->HitKnockbackDistance : configs.HitKnockbackDistance;
    const float time = preset ? preset->HitKnockbackTime : configs.HitKnockbackTime;
    const float stun = preset ? preset->HitStunTime : configs.HitStunTime;
    return std::make_shared<KnockbackState>(direction, distance, time, stun, tookDamage, delay);
}

Vec2 AwayFrom(const SceneObject& from, const PlayerBody& body) {
    const Vec2 offset = body.Position2D() - from.Position2D();
    const float length = glm::length(offset);
    // A unit standing on the player gives a zero direction instead of a division by zero. The
    // knockback then stuns for its full time without moving the body.
    return length > MinKnockbackDirectionLength ? offset / length : Vec2(0);
}

} // namespace

void PlayerActionStateBase::OnHitBy(CounterableHitbox& hitbox, ICounterableUnit& unit, bool tookDamage) {
    const PlayerConfigs& configs = Player().Configs();
    // Only damage brings invulnerability and hit effects. A hit without it still knocks back, and
    // KnockbackState then reports it as a shove.
    if (tookDamage) {
        if (Body().health)
            Body().health->SetInvulnerableTimer(configs.HitInvulnerableTime);
        FireHitEffects(hitbox);
    }
    const Vec2 direction = AwayFrom(unit.Transform(), Body());
    // The hitbox's own preset wins, then the configs' default preset; with neither, KnockbackBy
    // reads the plain values of the configs.
    const KnockbackPreset* preset = hitbox.knockbackOverride ? hitbox.knockbackOverride : configs.defaultKnockback;
    // The time is recorded for hits without damage too.
    if (configs.lastHitVariable)
        configs.lastHitVariable->SetValue(Time::Now());
    ExitTo(KnockbackBy(preset, configs, direction, tookDamage, 0));
}

void PlayerActionStateBase::OnCountered(const std::shared_ptr<CounterContext>& /*context*/) {
    throw InvalidOperationError("Shouldn't counter an enemy in state {}", TypeName());
}

void PlayerActionStateBase::OnEnduranceHit(const std::shared_ptr<EnemyEnduranceHitEventContext>& context) {
    if (context->isCritical)
        Body().FireTrigger(PlayerTriggerIds::KiCritical);
}

void PlayerActionStateBase::OnShovedBy(IShover& shover, const KnockbackPreset* knockback) {
    const PlayerConfigs& configs = Player().Configs();
    Player().StartShoveInterval(configs.MinShoveInterval);
    const Vec2 direction = AwayFrom(shover.Transform(), Body());
    // Passing false for damage selects the shove trigger and animation. Without a preset the plain
    // config values apply; the default preset is not consulted here.
    ExitTo(KnockbackBy(knockback, configs, direction, false, configs.shoveDelay));
}

void PlayerActionStateBase::OnBlocked(CounterableHitbox& /*hitbox*/, ICounterableUnit& /*unit*/) {
    throw InvalidOperationError("Shouldn't be blocking on this state ({})", TypeName());
}

void PlayerActionStateBase::OnTouchedScenePortal(const ScenePortal& portal) {
    const std::optional<Vec3> exit = portal.ExitDirection();
    // The depth part of the exit direction is dropped, since the walk is flat.
    ExitTo(std::make_shared<WalkToExitState>(portal, exit ? Vec2(*exit) : Player().DirectionInput()));
}

void PlayerActionStateBase::MoveTo(Vec3 target, Callback<bool> callback, std::optional<float> speed, bool flip,
                                   std::string animation) {
    ExitTo(std::make_shared<MoveToTargetState>(target, std::move(callback), speed, flip, std::move(animation)));
}

// Recognises the scripted walk by its type, so another state that walks by script would not count
// unless it is added here.
bool PlayerActionStateBase::IsDoingDialogueMovement() const {
    return dynamic_cast<const MoveToTargetState*>(this) != nullptr;
}

void PuppetState::Begin() {
    Body().SetDisableWind(true);
    if (Body().animator)
        Body().animator->Play(IdleAnimation);
}

void PuppetState::End() {
    // Undoes the switch in Begin; without it the player would feel no wind after getting control
    // back.
    Body().SetDisableWind(false);
    if (Body().animator)
        Body().animator->Play(IdleAnimation);
}

void PlayerActionStateBase::FireHitEffects(const CounterableHitbox& hitbox) const {
    Body().FireTrigger(PlayerTriggerIds::TookHitDamage);
    Body().FireTrigger(GetEffectsTrigger(hitbox.effectsTag));
}

std::string_view PlayerActionStateBase::GetEffectsTrigger(CounterableHitbox::EffectsTag tag) {
    switch (tag) {
    case CounterableHitbox::EffectsTag::Sharp:
        return PlayerTriggerIds::TookHitSharp;
    case CounterableHitbox::EffectsTag::Blunt:
        return PlayerTriggerIds::TookHitBlunt;
    case CounterableHitbox::EffectsTag::Fire:
        return PlayerTriggerIds::TookHitFire;
    }
    // Reached only by a value outside the listed tags. A new tag needs its own case above, or hits
    // that carry it end here.
    throw OutOfRangeError("hitboxEffectsTag");
}

bool PlayerActionStateBase::TryAct(std::shared_ptr<PlayerActionStateBase> state, float cost) {
    // The cost is paid before the change of state, so a refused payment leaves the current state
    // untouched.
    if (Stamina* stamina = Body().stamina.Get(); stamina && !stamina->TrySpend(cost)) {
        // Raised for any action refused here for lack of stamina, not just for dashes.
        Body().triggers.TriedDashWithNoStamina.Invoke();
        return false;
    }
    ExitTo(std::move(state));
    return true;
}

bool PlayerActionStateBase::IsActionAllowed(const PlayerActionNodeBase& action, const ActionContext& context) const {
    return IsActionAllowedBy(ActionTypeFilter(), action, context);
}

void PlayerActionStateBase::OnActionRequest(const PlayerStateResultBase& result, const ActionContext& context) {
    std::shared_ptr<PlayerActionStateBase> next = result.GenerateState(context);
    // A result may build no state; the player then simply stays in the current one.
    if (!next)
        return;
    ExitTo(std::move(next));
}

// Makes a new state object on each call, so resetting a free move replaces it with a fresh one
// that reads the default mover again.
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
    // The flag variable is optional. Raise here and Lower in End must stay paired, or the flag
    // would outlast the free state.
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
    // The base runs first, so the flag is already up when the actions controller hears that the
    // player is free.
    PlayerFreeStateBase::Begin();
    if (PlayerActionsController* actions = Player().ActionsController())
        actions->OnPlayerFree();
    if (Body().animator)
        Body().animator->SetFloat(MoveSpeedAnimationMultiplier, Player().BaseMoveAnimationSpeed());
}

void FreeMoveState::FixedTick() {
    // Without a movement preset the player stays free to act, but input and wind do not move the
    // body.
    if (mover_)
        Common::MovementUtils::DoFixedUpdate(*mover_, Body(), Player().DirectionInput(), GetWind());
}

void FreeMoveState::End() {
    PlayerFreeStateBase::End();
    if (Body().rb)
        Body().rb->SetVelocity(Vec2(0));
}

} // namespace Velmora::Game
