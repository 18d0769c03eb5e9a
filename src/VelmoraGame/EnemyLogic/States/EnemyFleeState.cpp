/*
 * Drives the flight directly through the rigidbody while a single timer, started on entry, governs
 * both the flicker and the removal. Each Update sets the velocity, then the sprite's alpha once
 * the flash delay has passed, and finally moves on to cleanup when the time is up. Subclasses can
 * replace the steps separately.
 */
#include "VelmoraGame/EnemyLogic/States/EnemyFleeState.h"

#include "Common/Animation/CallbackAnimationPlayer.h"
#include "Common/Movement/Flocking/FlockingSeeker2D.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "VelmoraGame/EnemyLogic/EnemyBody.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"
#include "VelmoraGame/EnemyLogic/States/EnemyCleanupState.h"

#include <cmath>

namespace Velmora::Game {

EnemyFleeState::EnemyFleeState(Vec3 direction, bool wasCritical) : direction_(direction), wasCritical_(wasCritical) {}

float EnemyFleeState::FleeSpeed() const {
    const FleeParameters& flee = Body().fleeParameters;
    return wasCritical_ ? flee.critSpeed : flee.normalSpeed;
}

const std::string& EnemyFleeState::FleeAnimation() const {
    const FleeParameters& flee = Body().fleeParameters;
    return wasCritical_ ? flee.animationPerfect : flee.animationRegular;
}

void EnemyFleeState::Begin() {
    EnemyBody& body = Body();
    InitializeAnimationAndDirection();
    // Agent and seeker are switched off so that neither steers against the velocity set in
    // UpdateMovement.
    if (body.agent)
        body.agent->SetEnabled(false);
    if (body.seeker)
        body.seeker->SetEnabled(false);
    timer_.Restart();
    if (const Ref<SpriteRenderer>& sprite = body.spriteRenderer) {
        // Kept before the flicker changes the alpha, because ShowAlpha builds each colour from it.
        spriteColor_ = sprite->color;
        sprite->GetObject().SetLayer(Layer::Named("Default"));
    }
}

void EnemyFleeState::Update() {
    UpdateMovement();
    if (timer_.ElapsedSeconds() > FlashDelay())
        UpdateFlash();
    if (timer_.ElapsedSeconds() > cleanupTime_)
        ExitToNew<EnemyCleanupState>(false);
}

float EnemyFleeState::FlashDelay() const {
    return Body().fleeParameters.flashDelay;
}

void EnemyFleeState::InitializeAnimationAndDirection() {
    const std::string& animation = FleeAnimation();
    if (animation.empty()) {
        // With no clip to show, the enemy keeps the facing it has instead of turning along the
        // flight.
        Context()->LockToCurrentDirection();
        return;
    }
    Context()->LockCustomDirection(direction_);
    Body().animationPlayer->PlayLooped(animation);
}

void EnemyFleeState::UpdateMovement() {
    // The direction is not normalised here, so its length scales the speed.
    if (const Ref<Rigidbody2D>& rb = Body().rb)
        rb->SetVelocity(Vec2(direction_) * FleeSpeed());
}

void EnemyFleeState::UpdateFlash() {
    // Bright and dark steps by turns, each pair a little fainter: 0.9, 0.4, 0.6, 0.1, 0.3, -0.2 ... by default.
    const FleeParameters& flee = Body().fleeParameters;
    // Steps count from the start of the flight, not from the end of the flash delay. By default
    // the flicker begins just after 0.2 seconds, where 0.2 / 0.15 floors to step 1, so the dark
    // 0.4 shows first.
    const int steps = int(std::floor(timer_.ElapsedSeconds() / flee.flashPeriod));
    ShowAlpha((steps % 2 != 0 ? flee.alphaDown : flee.alphaUp) - flee.flashDecay * float(steps / 2));
}

void EnemyFleeState::ShowAlpha(float alpha) const {
    if (const Ref<SpriteRenderer>& sprite = Body().spriteRenderer) {
        Color color = spriteColor_;
        color.a = alpha;
        sprite->color = color;
    }
}

} // namespace Velmora::Game
