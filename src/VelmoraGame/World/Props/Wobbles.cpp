/*
 * Moves props by easing or swinging them a little each frame. DynamicWobble swings in local space
 * about its waking position, and Firefly steers a body in world space while retuning a wobble
 * found on itself or a child. Firefly's trigger callbacks only record whether a player is near;
 * its Update then picks a target and damps toward it. MagnetTrigger works the same way, but keeps
 * the first target it gets.
 */
#include "VelmoraGame/World/Props/Wobbles.h"

#include "Common/Interactables/InteractionUtils.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "VelmoraGame/PlayerLogic/PlayerBody.h"

#include <cmath>
#include <numbers>

namespace Velmora::Game {
namespace {
/// Closer than this to its home a firefly counts as back.
constexpr float HomeTolerance = 0.1f;
constexpr float FastAnimationSpeed = 2;

// A quarter turn counterclockwise: (1, 0) becomes (0, 1).
Vec2 TurnedLeft(Vec2 v) {
    return {-v.y, v.x};
}
} // namespace

// The wobble.

float DynamicWobble::Speed() const {
    // One full circle per period: 0.5 seconds gives about 12.57 radians per second. The period
    // must not be zero.
    return 2 * std::numbers::pi_v<float> / period;
}

void DynamicWobble::Awake() {
    startingPos_ = GetObject().LocalPosition();
}

void DynamicWobble::Update() {
    // The phase is summed up rather than computed from the clock, so a change of `period` in
    // mid-swing alters the pace without a jump.
    t_ += Speed() * Time::Delta();
    // Cosine starts at 1, so the swing begins near its far end and not at the centre. `direction`
    // is not normalised: (0, 2, 0) swings twice as far as (0, 1, 0).
    targetOffset_ = direction * range * std::cos(t_);
    const Vec3 target = startingPos_ + targetOffset_;
    SceneObject& object = GetObject();
    object.SetLocalPosition(useSmoothDamp ? SmoothDamp(object.LocalPosition(), target, smoothDampVel_, smoothTime,
                                                       maxDampSpeed, Time::Delta())
                                          : target);
}

// The firefly.

void Firefly::Awake() {
    wobble_ = GetComponentInChildren<DynamicWobble>(Inactive::Include);
    spriteRenderer_ = GetComponentInChildren<SpriteRenderer>(Inactive::Include);
    animator_ = GetComponentInChildren<Animator>(Inactive::Include);
    // Saved before FastWobble can overwrite it; DefaultWobble puts this value back.
    if (wobble_)
        wobblePeriodDefault_ = wobble_->period;
    speed_ = returnSpeed;
}

void Firefly::Start() {
    startPos_ = Position2D();
    // Makes the first frames hold still until a player gives another target.
    targetWorldPosition_ = startPos_;
}

void Firefly::OnTriggerEnter2D(Collider2D& other) {
    if (const auto body = Common::InteractionUtils::GetComponentOrOwner<PlayerBody>(other.GetObject()))
        player_ = body;
}

void Firefly::OnTriggerExit2D(Collider2D& other) {
    // Only the body being tracked ends the avoidance; other colliders leaving the area change
    // nothing.
    if (player_ && Common::InteractionUtils::GetComponentOrOwner<PlayerBody>(other.GetObject()) == player_)
        player_ = {};
}

void Firefly::Update() {
    if (player_)
        AvoidPlayer();
    else
        ReturnHome();
    SceneObject& object = GetObject();
    const Vec2 moved =
        SmoothDamp(object.Position2D(), targetWorldPosition_, dampVel_, smoothTime, speed_, Time::Delta());
    object.SetPosition(moved);
}

void Firefly::AvoidPlayer() {
    const Vec2 centre = player_->rb ? player_->rb->Position() : player_->Position2D();
    const Vec2 away = Position2D() - centre;
    // Far enough away, the last target is kept, so the firefly finishes its flight and stays there
    // instead of turning home while the player is still in the area.
    if (glm::length(away) >= minRangeFromPlayer) {
        DefaultWobble();
        return;
    }
    // Exactly on the player there is no direction to normalise, so it flees upward.
    const Vec2 direction = glm::length(away) > 0 ? glm::normalize(away) : Vec2(0, 1);
    // Measured from the player, beyond the minimum so that it settles outside it. With the player
    // at (0, 0), the firefly at (1, 0), a minimum of 2 and an offset of 0.5, the target is (2.5,
    // 0).
    targetWorldPosition_ = centre + direction * (minRangeFromPlayer + comfyOffset);
    FastWobble(away);
    SetMirrored(away.x < 0);
    speed_ = leaveSpeed;
}

void Firefly::ReturnHome() {
    targetWorldPosition_ = startPos_;
    const Vec2 home = startPos_ - Position2D();
    // Damping nears its target ever more slowly, so arrival is judged by a distance and not by
    // equality.
    if (glm::length(home) < HomeTolerance) {
        DefaultWobble();
        SetMirrored(false);
        return;
    }
    speed_ = returnSpeed;
    FastWobble(home);
    SetMirrored(home.x < 0);
}

// The swing is set across the line of flight, so that it shows as weaving and not as uneven speed.
void Firefly::FastWobble(Vec2 direction) {
    if (wobble_) {
        wobble_->direction = Vec3(TurnedLeft(direction), 0);
        wobble_->period = fastWobblePeriod;
    }
    if (animator_)
        animator_->speed = FastAnimationSpeed;
}

void Firefly::DefaultWobble() {
    if (wobble_) {
        wobble_->direction = Vec3(0, 1, 0);
        wobble_->period = wobblePeriodDefault_;
    }
    if (animator_)
        animator_->speed = 1;
}

void Firefly::SetMirrored(bool mirrored) const {
    if (spriteRenderer_)
        spriteRenderer_->flipX = mirrored;
}

// The magnet.

void MagnetTrigger::OnTriggerEnter2D(Collider2D& other) {
    // Later colliders are ignored while a target is held, and leaving the trigger does not release
    // it.
    if (!target_ && other.CompareTag(requiredTag))
        target_ = other.GetObject();
}

void MagnetTrigger::Update() {
    if (!target_)
        return;
    SceneObject& mover = moverOverride ? *moverOverride : GetObject();
    // No speed limit applies, so `smoothPullTime` alone sets the pace. `velocity_` carries the
    // damping from frame to frame.
    mover.SetPosition(
        SmoothDamp(mover.Position(), target_->Position(), velocity_, smoothPullTime, Infinity, Time::Delta()));
}

} // namespace Velmora::Game

namespace Velmora {
using Game::DynamicWobble;
using Game::Firefly;
using Game::MagnetTrigger;

VELMORA_TYPE(DynamicWobble, MonoBehaviour) {
    type.Field("direction", &DynamicWobble::direction);
    type.Field("range", &DynamicWobble::range);
    type.Field("period", &DynamicWobble::period);
    type.Field("useSmoothDamp", &DynamicWobble::useSmoothDamp);
    type.Field("smoothTime", &DynamicWobble::smoothTime);
    type.Field("maxDampSpeed", &DynamicWobble::maxDampSpeed);
}

VELMORA_TYPE(Firefly, MonoBehaviour) {
    type.Field("minRangeFromPlayer", &Firefly::minRangeFromPlayer);
    type.Field("comfyOffset", &Firefly::comfyOffset);
    type.Field("smoothTime", &Firefly::smoothTime);
    type.Field("leaveSpeed", &Firefly::leaveSpeed);
    type.Field("returnSpeed", &Firefly::returnSpeed);
    type.Field("fastWobblePeriod", &Firefly::fastWobblePeriod);
}

VELMORA_TYPE(MagnetTrigger, MonoBehaviour) {
    type.Field("moverOverride", &MagnetTrigger::moverOverride);
    type.Field("requiredTag", &MagnetTrigger::requiredTag);
    type.Field("smoothPullTime", &MagnetTrigger::smoothPullTime);
}
} // namespace Velmora
