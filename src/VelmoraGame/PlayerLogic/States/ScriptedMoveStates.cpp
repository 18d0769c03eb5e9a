/*
 * Moves the player without input, either to a fixed point or onward through a scene exit. The walk
 * to a point fixes its start, distance and duration in Begin, interpolates the position in Tick,
 * and reports through Arrive or End, with firedCallback_ keeping the two from both reporting. The
 * exit walk fires the portal's tags once and then pushes the body along one direction on each
 * physics step.
 */
#include "VelmoraGame/PlayerLogic/States/ScriptedMoveStates.h"

#include "Common/Movement/MovementUtils.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Log.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "VelmoraGame/PlayerLogic/PlayerBody.h"
#include "VelmoraGame/PlayerLogic/PlayerConfigs.h"
#include "VelmoraGame/PlayerLogic/PlayerController.h"
#include "VelmoraGame/Traversal/ScenePortal.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Game {

namespace {
constexpr const char* IdleAnimation = "idle";
} // namespace

MoveToTargetState::MoveToTargetState(Vec3 target, Callback<bool> callback, std::optional<float> speed, bool flip,
                                     std::string animation)
    : target_(target), callback_(std::move(callback)), speed_(speed), flip_(flip), animation_(std::move(animation)) {}

void MoveToTargetState::Begin() {
    PlayerBody& body = Body();
    if (std::abs(target_.z - body.Position().z) > DepthTolerance) {
        Log::Warning("Trying to move player along Z axis. This will be ignored.");
    }
    // Flattened before the distance is taken, so depth adds nothing to the path length or the
    // duration.
    target_.z = body.Position().z;
    if (body.rb)
        body.rb->SetVelocity(Vec2(0));
    startPos_ = body.Position();
    distance_ = target_ - startPos_;
    // A zero distance has no direction to normalise, so the body then keeps its look and
    // animation.
    if (distance_ != Vec3(0)) {
        if (body.animator)
            body.animator->Play(animation_.empty() ? DefaultAnimation : animation_);
        Vec2 look = Normalized(Vec2(distance_));
        if (flip_)
            look.x = -look.x;
        body.SetLookVector(look);
        body.UpdateBodyFlip();
    }
    // A path of 6 units at speed 3 takes 2 seconds. A zero path gives a duration of 0, and the
    // first Tick arrives at once.
    duration_ = glm::length(distance_) / speed_.value_or(Player().Configs().MoveSpeed());
    timer_ = Common::Stopwatch::CreateAndStart();
}

void MoveToTargetState::Tick() {
    if (duration_ != 0) {
        const float f = std::clamp(timer_.ElapsedSeconds() / duration_, 0.0f, 1.0f);
        Body().GetObject().SetPosition(startPos_ + f * distance_);
        if (f < 1)
            return;
    }
    Arrive();
}

void MoveToTargetState::Arrive() {
    // Set before ResetState, or End would report the move as cut short.
    firedCallback_ = true;
    // The callback may start another move; this state lives on through it.
    const auto self = SharedAs<MoveToTargetState>();
    ResetState();
    // Called after the reset, so a move started by the callback is not ended by it. The exchange
    // empties callback_ first.
    std::exchange(callback_, {})(true);
}

void MoveToTargetState::End() {
    if (Body().animator)
        Body().animator->Play(IdleAnimation);
    if (!firedCallback_)
        std::exchange(callback_, {})(false);
}

WalkToExitState::WalkToExitState(const ScenePortal& portal, Vec2 direction) : portal_(&portal), direction_(direction) {}

void WalkToExitState::Begin() {
    if (!portal_)
        return;
    for (const std::string& tag : portal_->portalEventTags)
        Body().FireTrigger(tag);
}

void WalkToExitState::FixedTick() {
    if (const Common::CharMovementPresetAsset* mover = Player().Configs().DefaultMover)
        Common::MovementUtils::DoFixedUpdate(*mover, Body(), direction_, GetWind());
}

} // namespace Velmora::Game
