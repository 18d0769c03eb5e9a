/*
 * Runs a defeat from the moment combat ends until the enemy flees. Begin detaches the enemy from
 * its target and colliders, then starts the reaction clip; the end of that clip starts a
 * stopwatch, and Update leaves for the flight once the flee delay has passed. In roguelike mode
 * the stopwatch starts together with the clip. The hit direction and the critical flag given to
 * the constructor select the clip, aim the push and are handed on to the flee state.
 */
#include "VelmoraGame/EnemyLogic/States/EnemyDefeatedState.h"

#include "Common/Animation/CallbackAnimationPlayer.h"
#include "Common/Movement/Flocking/FlockingSeeker2D.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "VelmoraGame/EnemyLogic/EnemyBody.h"
#include "VelmoraGame/EnemyLogic/EnemyIds.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"
#include "VelmoraGame/EnemyLogic/Projectiles/EnemyChainBall.h"
#include "VelmoraGame/EnemyLogic/Stances/EnemyStanceInstance.h"
#include "VelmoraGame/EnemyLogic/States/DisarmParticles.h"
#include "VelmoraGame/EnemyLogic/States/EnemyCleanupState.h"

namespace Velmora::Game {

namespace {
/// The flight's delay in roguelike mode after a defeat with impact effects.
constexpr float RoguelikeImpactFleeDelay = 0.25f;
/// The push that carries the impact of a defeating counter.
constexpr float ImpactPushDistance = 3;
constexpr float ImpactPushSeconds = 0.5f;
} // namespace

EnemyDefeatedState::EnemyDefeatedState(Vec3 direction, bool wasCritical, bool performImpact)
    : direction_(direction), wasCritical_(wasCritical), performImpact_(performImpact) {}

const std::string& EnemyDefeatedState::ReactAnimation() const {
    const EnemyBody::AnimationParameters& ids = Body().animationParameters;
    return wasCritical_ ? ids.defeatPerfect : ids.defeat;
}

bool EnemyDefeatedState::AwaitReact() const {
    return !Context()->RoguelikeFadeoutFleeEnabled();
}

// In roguelike mode the configured delay is ignored: 0.25 seconds with impact effects, 0 without.
// Waiting for the reaction and using the configured delay go together, since both hang on
// AwaitReact.
float EnemyDefeatedState::FleeDelay() const {
    if (AwaitReact())
        return Body().fleeParameters.fleeDelay;
    return performImpact_ ? RoguelikeImpactFleeDelay : 0;
}

void EnemyDefeatedState::Begin() {
    EnemyImpl& enemy = *Context();
    EnemyBody& body = Body();
    enemy.SetIsInCombat(false);
    enemy.TriggerDefeated();
    body.seeker->SetTarget(Ref<SceneObject>());
    enemy.SetTarget({});
    enemy.SetCollidersActive(false);
    body.FireTrigger(EnemyTriggerIds::Defeated);
    if (enemy.RoguelikeFadeoutFleeEnabled())
        body.FireTrigger(EnemyTriggerIds::DefeatedRogue);
    PerformStandardDefeat();
}

void EnemyDefeatedState::PerformStandardDefeat() {
    const std::string& react = ReactAnimation();
    if (react.empty()) {
        // With no clip and no delay there is nothing to wait for. The return matters: the effects
        // and the direction lock below must not run once the state has been left.
        if (FleeDelay() <= 0) {
            ExitToFlee();
            return;
        }
        OnReactAnimationFinished();
    } else {
        const Ref<Common::CallbackAnimationPlayer>& player = Body().animationPlayer;
        player->PlayOnce(react, {this, &EnemyDefeatedState::OnReactAnimationFinished});
        player->ForceEvaulate();
        // The clip's own callback still arrives later, so OnReactAnimationFinished can run twice
        // in this mode.
        if (!AwaitReact())
            OnReactAnimationFinished();
    }
    if (performImpact_)
        PerformChainEffects(direction_, wasCritical_, {this, &EnemyDefeatedState::PerformDefeatEffects},
                            {this, &EnemyDefeatedState::FireChainBreakEffects});
    // This sets the facing only; direction_ itself stays as it was for the push and the flight. A
    // hit along (1, 0, 0) with inversion on locks the facing to (-1, 0, 0).
    Context()->LockCustomDirection(Body().fleeParameters.invertReactDirection ? -direction_ : direction_);
}

void EnemyDefeatedState::OnReactAnimationFinished() {
    // A second call leaves the running stopwatch alone, so the delay keeps counting from the first
    // one.
    if (!fleeTimer_.IsRunning())
        fleeTimer_.Start();
}

void EnemyDefeatedState::Update() {
    // fleeEnabled gates this timed exit alone; a finished combat action, or a defeat with neither
    // clip nor delay, flees without asking it.
    if (fleeTimer_.ElapsedSeconds() > FleeDelay() && Body().fleeParameters.fleeEnabled)
        ExitToFlee();
}

void EnemyDefeatedState::ExitToFlee() {
    ExitTo(BuildFleeState(direction_, wasCritical_));
}

void EnemyDefeatedState::PerformDefeatEffects() {
    FireDefeatStartEffects({});
    const EnemyBody& body = Body();
    body.seeker->PerformDashByDistanceDuration(direction_, ImpactPushDistance, ImpactPushSeconds, {},
                                               &body.pushedCurve);
}

void EnemyDefeatedState::FireDefeatStartEffects(std::optional<Vec3> positionOverride) {
    EnemyImpl& enemy = *Context();
    // A position passed in wins. Otherwise the pivot named by the latest valid stance is used, and
    // without a stance or a pivot name the position stays empty.
    if (!positionOverride)
        if (const std::shared_ptr<EnemyStanceInstance>& stance = enemy.LatestValidStance())
            if (const std::string& pivot = stance->DisarmPaticlesSpawnPivot(); !pivot.empty())
                positionOverride = Body().GetPivot(pivot)->Position();
    SpawnDisarmParticlesAfterDelay(enemy, wasCritical_, positionOverride, true);
}

void EnemyDefeatedState::FireChainBreakEffects() {
    // The ball is broken already, and goes at the end of the frame.
    const Ref<EnemyChainBall>& ball = Context()->ActiveBall();
    // Without a ball the empty position falls back to the stance's pivot.
    FireDefeatStartEffects(ball ? std::optional<Vec3>(ball->Position()) : std::nullopt);
}

void EnemyDefeatedState::OnCombatActionFinished() {
    ExitToFlee();
}

void EnemyDefeatedState::Defeat() {
    Log::Warning("Called defeat on an enemy already defeated. This is not allowed");
}

void EnemyDefeatedState::DoDialogueMoveTo(Vec3 target, Callback<bool> callback, std::optional<float> speed, bool flip,
                                          std::string animation) {
    // Begin locked the facing for the defeat, so the lock is released before the scripted move
    // begins.
    Context()->DisableDirectionLock();
    EnemyState::DoDialogueMoveTo(target, std::move(callback), speed, flip, std::move(animation));
}

void EnemyDefeatedState::OnObjectDestroy() {
    ExitToNew<EnemyCleanupState>(true);
}

} // namespace Velmora::Game
