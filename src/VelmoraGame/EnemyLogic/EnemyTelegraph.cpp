/*
 * Shows an enemy's coming attack and times the part of its preparation in which it is open to a
 * critical counter. ShowTell colours and plays the warning, while StartCriticalTimer separately
 * runs the countdown that IsNearKiCritical and IsVulnerableToKiCritical read. Both take the
 * window's start as a fraction of the preparation, with the body's value as the default, so they
 * must get the same override and duration for the blink to match the window. Disarm particles are
 * spawned from the stance's templates.
 */
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Engine/Audio/AudioEventEmitter.h"
#include "Engine/Core/Curve.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "VelmoraGame/EnemyLogic/EnemyBody.h"
#include "VelmoraGame/EnemyLogic/Stances/EnemyStanceAsset.h"
#include "VelmoraGame/EnemyLogic/Stances/EnemyStanceInstance.h"

// The attack telegraph, the critical window and the disarm particles of an enemy.
namespace Velmora::Game {

namespace {
/// The critical window and its blink exist only while the global switch is up.
bool IsUp(const Common::FlagVariable* flag) {
    return flag && flag->IsUp();
}
} // namespace

void EnemyImpl::ShowTell(float prepTime, bool isHeavy, bool kiCriticalEnabled,
                         std::optional<float> kiCriticalWindowOverride) {
    const EnemyBody::TellParameters& tell = Body().tellParameters;
    if (tell.ps) {
        ParticleSystem& ps = *tell.ps;
        // Equal bounds make the particle live exactly as long as the preparation, so positions on
        // the gradient are fractions of prepTime.
        ps.lifetime = {prepTime, prepTime};
        const Color color = isHeavy ? tell.heavy : tell.regular;
        if (kiCriticalEnabled && IsUp(kiCounterEnabled_)) {
            // A stepped gradient shows the next key's colour: the blink runs from w to w + blinkTime.
            const float w = kiCriticalWindowOverride.value_or(Body().kiCriticalWindow);
            // With prepTime 2, w 0.6, blinkTime 0.1 and blink set, the blink colour shows from 1.2
            // to 1.4 seconds.
            ps.colorOverLifetime = Gradient{
                {{0, color}, {w, color}, {w + tell.blinkTime, tell.blinkColor}, {tell.blink ? 1.0f : 0.0f, color}},
                true};
        } else {
            ps.colorOverLifetime = Gradient{{{0, color}}};
        }
        ps.Play();
    }
    // A heavy attack without a red sound stays silent; it does not fall back on the white one.
    if (isHeavy) {
        if (tell.redSfx)
            tell.redSfx->Play();
    } else if (tell.whiteSfx) {
        tell.whiteSfx->Play();
    }
}

// Only the particles stop here; the critical countdown runs on until DisableCritical or its own
// end.
void EnemyImpl::CancelPrepEffects() {
    const EnemyBody::TellParameters& tell = Body().tellParameters;
    if (tell.ps)
        tell.ps->Stop(true);
    if (tell.critPS)
        tell.critPS->Stop(true);
}

void EnemyImpl::OnAttackCanceled() {
    CancelPrepEffects();
}

void EnemyImpl::StartCriticalTimer(float prepDuration, std::optional<float> normalizedCritStart) {
    if (!IsUp(kiCounterEnabled_))
        return;
    // The fraction becomes seconds: a preparation of 2 with a start of 0.6 gives an opening of 1.2
    // and a critEnd_ of 0.8. Despite its name, critEnd_ is the window's length, counted from the
    // end of the countdown. The particles below then live for 1 second.
    const float opening = normalizedCritStart.value_or(Body().kiCriticalWindow) * prepDuration;
    critEnd_ = prepDuration - opening;
    kiCriticalWindow_.StartCountdown(opening);
    if (const Ref<ParticleSystem>& critical = Body().tellParameters.critPS) {
        critical->startDelay = opening;
        // The effect outlasts the window by a quarter, so that it fades rather than vanishes at the strike.
        const float lifetime = critEnd_ * 5 / 4;
        critical->lifetime = {lifetime, lifetime};
        critical->Play();
    }
}

void EnemyImpl::DisableCritical() {
    kiCriticalWindow_.ClearAndStop();
}

// The window is open once the countdown has run out and until critEnd_ seconds have passed after
// it; the end itself is excluded.
bool EnemyImpl::IsVulnerableToKiCritical() const {
    return kiCriticalWindow_.IsRunning() && kiCriticalWindow_.CountdownOver() &&
           kiCriticalWindow_.ElapsedSeconds() < critEnd_;
}

bool EnemyImpl::IsNearKiCritical() const {
    return kiCriticalWindow_.IsRunning() && !kiCriticalWindow_.CountdownOver() &&
           kiCriticalWindow_.ElapsedSeconds() < critEnd_;
}

void EnemyImpl::SpawnDisarmParticles(bool isCritical, std::optional<Vec3> positionOverride, bool useLastStance) {
    const std::shared_ptr<EnemyStanceInstance>& stance = useLastStance ? LastStance() : CurrentStance();
    if (!stance)
        return;
    const SceneObject* particle =
        isCritical ? stance->PerfectDisarmParticleTemplate() : stance->DisarmParticleTemplate();
    if (!particle)
        return;
    // Every copy starts at this one place; a particle count of 0 spawns none.
    const Vec3 position = positionOverride.value_or(BodyObject().Position());
    for (int i = 0; i < stance->Asset().disarmParticleCount; ++i) {
        const Ref<SceneObject> spawned = Instantiate(particle, {.position = position, .rotation = 0});
        if (stance->DisarmParticlesMatchFlip() && IsFlipped()) {
            Vec3 scale = spawned->LocalScale();
            // Negating keeps the template's own size, so a scale of 1.5 becomes -1.5.
            scale.x = -scale.x;
            spawned->SetLocalScale(scale);
        }
    }
}

} // namespace Velmora::Game
