/*
 * Moves the enemy during a step by blinking, walking, warping or standing still. Blink and warp
 * wait in Update for their moment and fall back to Finish, with a flag that keeps them to one move
 * per step. Walking and standing act through the steering: Begin sets it up and Finish takes the
 * settings back. The parameter structs are held by reference, so they must outlive the component.
 * Their fields are described by name at the end.
 */
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/Movement/MovementStepComponents.h"

#include "Engine/BehaviourTrees/Blackboard.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "VelmoraGame/Combat/Hitboxes/CombatRoles.h"
#include "VelmoraGame/EnemyLogic/Attacks/AttackBlackboardKeys.h"
#include "VelmoraGame/EnemyLogic/Attacks/BTNodes/Hits/HitActionStepBTNode.h"
#include "VelmoraGame/EnemyLogic/Attacks/Parameters/Dash/DashUtils.h"
#include "VelmoraGame/EnemyLogic/EnemyBody.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"

#include <algorithm>
#include <limits>

namespace Velmora::Game {
namespace {

/// The direction of a blink or a warp: locked, or at the target now, turned round when it goes away.
Vec2 OrientedDirection(const HitActionStepComponentBase& component, const HitActionStepBTNode& step,
                       DashDirectionMode mode, StepOrientation orientation) {
    Vec2 direction;
    switch (mode) {
    case DashDirectionMode::FromLockIn:
        direction = step.TargetDirection();
        break;
    case DashDirectionMode::Immediate:
        direction = DashUtils::CalculateAttackVector(step.User(), true);
        break;
    // `FromHitDirection` ends up here as well: blinks and warps support only the locked and the
    // immediate direction.
    default:
        throw OutOfRangeError("{}: no direction mode {}", component.TypeName(), static_cast<int>(mode));
    }
    switch (orientation) {
    case StepOrientation::Towards:
        return direction;
    case StepOrientation::Away:
        return -direction;
    }
    throw OutOfRangeError("{}: no orientation {}", component.TypeName(), static_cast<int>(orientation));
}

/// The moment of a blink or warp has passed, strictly.
bool IsPast(const HitActionStepBTNode& step, float normalizedTime) {
    // With a duration of 2 and 0.5 seconds elapsed, the step is at 0.25. A time of 0 is therefore
    // not past at the very start, only once some time has elapsed, and a time of 1 is normally
    // left to Finish.
    return normalizedTime < step.ElapsedSeconds() / step.Duration();
}

} // namespace

void InstantDashStepComponent::Update() {
    if (!dashed_ && IsPast(Step(), parameters_.dashTime)) {
        dashed_ = true;
        Dash();
    }
}

void InstantDashStepComponent::Finish() {
    // Catches a moment that no update saw, for example when the step was too short. Since Finish
    // also follows Cancel, a step stopped early blinks here too.
    if (!dashed_) {
        dashed_ = true;
        Dash();
    }
}

Vec2 InstantDashStepComponent::GetDirection() const {
    return OrientedDirection(*this, Step(), parameters_.directionMode, parameters_.orientation);
}

float InstantDashStepComponent::GetDistance() const {
    const float distance = glm::distance(User().BodyObject().Position(), Step().TargetPosition());
    // With limits 2 and 6, a target 9 away gives 6 and one 1 away gives 2. Equal limits, as in the
    // defaults, make the length fixed. The minimum must not exceed the maximum, or std::clamp has
    // undefined behaviour.
    return std::clamp(distance, parameters_.minDistance, parameters_.maxDistance);
}

void InstantDashStepComponent::Dash() {
    // Direction and distance are both read before the step's direction is cleared, so clearing it
    // cannot change this blink.
    const Vec2 direction = Normalized(GetDirection());
    const float distance = GetDistance();
    if (parameters_.clearDirection)
        Step().ClearDirection();
    // The blink goes through the agent alone: an enemy without one stays where it is, yet still
    // counts as dashed.
    if (const Ref<NavMeshAgent>& agent = Agent())
        agent->Move(direction * distance);
}

void InstantDashStepComponent::FlipAimDirection() {
    // The blackboard is shared by every tree of the enemy, so all later readers of the attack
    // direction see it reversed, including a walk that inherits the dash.
    if (Board().Holds<Vec2>(AttackKeys::AttackDirection))
        Board().Set(AttackKeys::AttackDirection, -Board().Get<Vec2>(AttackKeys::AttackDirection));
}

void WalkToPlayerStepComponent::Begin() {
    walking_ = true;
    Common::FlockingSeeker2D& seeker = Seeker();
    seeker.SetToApproachMode(0);
    const Ref<ICountererUnit>& target = User().LastValidTarget();
    // Without a valid target the seeker gets an empty one, which replaces whatever it followed
    // before.
    seeker.SetTarget(target ? Ref<SceneObject>(target->Transform()) : Ref<SceneObject>());
    Body().callbacks.hitUnit.Subscribe(this, &WalkToPlayerStepComponent::OnHitUnit);
    seeker.SetSpeedAndAccelOverrideByMultiplier(parameters_.speedMultiplier);
    // Needs the attack direction on the blackboard, so it suits a step that follows one which
    // locked its aim.
    if (parameters_.inheritDash)
        seeker.SetToMaxVelocity(Board().Get<Vec2>(AttackKeys::AttackDirection));
}

void WalkToPlayerStepComponent::Freeze() {
    Common::FlockingSeeker2D& seeker = Seeker();
    // The stop has no end of its own and keeps the enemy looking the way it was caught. Finish
    // needs the id to lift it.
    freezeStop_ = seeker.StopFor(std::numeric_limits<float>::infinity(), Vec3(seeker.LookDirection(), 0));
}

void WalkToPlayerStepComponent::Finish() {
    Body().callbacks.hitUnit.Unsubscribe(this, &WalkToPlayerStepComponent::OnHitUnit);
    Common::FlockingSeeker2D& seeker = Seeker();
    // The hold of a counter lasts only as long as the frozen step: the enemy must walk again afterwards.
    if (freezeStop_)
        seeker.EndStop(*std::exchange(freezeStop_, std::nullopt));
    // Approach mode and the speed override are set only by Begin, so a step that never began has
    // none to take back.
    if (!walking_)
        return;
    seeker.StopApproachMode();
    seeker.ResetSpeedAndAccelOverride();
}

void WarpToTargetStepComponent::Update() {
    // The flag is set before the warp, so neither a later update nor Finish repeats it.
    if (!warped_ && IsPast(Step(), parameters_.dashTime)) {
        warped_ = true;
        Warp();
    }
}

Vec2 WarpToTargetStepComponent::GetDirection() const {
    return OrientedDirection(*this, Step(), parameters_.directionMode, parameters_.orientation);
}

Vec3 WarpToTargetStepComponent::GetTargetPos() const {
    const Blackboard& board = Board();
    // The override may hold a position or a scene object. When it yields neither, the direction
    // mode below decides. An override's own depth is used as it is, while the fallbacks keep the
    // enemy's depth.
    if (!parameters_.targetOverride.empty()) {
        if (board.Holds<Vec3>(parameters_.targetOverride))
            return board.Get<Vec3>(parameters_.targetOverride);
        if (const auto object = board.Get<Ref<SceneObject>>(parameters_.targetOverride))
            return object->Position();
    }
    const float depth = User().BodyObject().Position().z;
    switch (parameters_.directionMode) {
    case DashDirectionMode::FromLockIn:
        return {Vec2(Step().TargetPosition()), depth};
    case DashDirectionMode::Immediate: {
        const Ref<ICountererUnit>& target = User().LastValidTarget();
        // With no valid target the enemy's own position serves as the target, so the warp only
        // shifts it by the distance.
        return {target ? target->Transform().Position2D() : User().BodyObject().Position2D(), depth};
    }
    default:
        throw OutOfRangeError("{}: no direction mode {}", TypeName(), static_cast<int>(parameters_.directionMode));
    }
}

void WarpToTargetStepComponent::Warp() {
    const Vec2 direction = Normalized(GetDirection());
    if (const Ref<NavMeshAgent>& agent = Agent())
        agent->SetEnabled(false);
    // The offset is added to the target's position, not the enemy's. For a target at (10, 0),
    // direction (1, 0) and distance 5, `Towards` lands at (15, 0), beyond the target, and `Away`
    // at (5, 0), short of it.
    User().BodyObject().SetPosition(GetTargetPos() + Vec3(direction * parameters_.distance, 0));
}

void WarpToTargetStepComponent::EnableAgentOnMesh() {
    if (const Ref<NavMeshAgent>& agent = Agent()) {
        // Switched on first, then moved to where the body now stands, because Warp set the body's
        // position while the agent was off.
        agent->SetEnabled(true);
        agent->Warp(User().BodyObject().Position());
    }
}

void WarpToTargetStepComponent::Cancel() {
    // Only leaves a note: Finish still follows and does the work, including a warp that has not
    // happened yet.
    cancelled_ = true;
}

void WarpToTargetStepComponent::Finish() {
    if (!warped_) {
        warped_ = true;
        Warp();
    }
    // A normal end without `reEnableAgent` leaves the agent off for a later component or state to switch on; a
    // cancelled warp has nobody after it, so it puts the enemy back on the mesh itself.
    if (parameters_.reEnableAgent)
        Agent()->SetEnabled(true);
    else if (cancelled_)
        EnableAgentOnMesh();
}

void StandStillStepComponent::Begin() {
    // Begin is the earliest place for this, because the step's duration is not final before it.
    stop_ = Seeker().StopFor(Step().Duration(), Vec3(Step().TargetDirection(), 0));
}

void StandStillStepComponent::Finish() {
    // A step without end (a dash of speed 0 beside it) stands for ever, but only until the step does end.
    if (stop_)
        Seeker().EndStop(*std::exchange(stop_, std::nullopt));
    User().UpdateFlip();
    User().DisableDirectionLock();
}

} // namespace Velmora::Game

namespace Velmora {
using namespace Game;

// The strings are the names under which the fields are described, so renaming a member does not
// rename its field. The same goes for the two descriptions below.
VELMORA_TYPE(InstantDashStepComponent::Parameters) {
    type.Field("dashTime", &InstantDashStepComponent::Parameters::dashTime);
    type.Field("orientation", &InstantDashStepComponent::Parameters::orientation);
    type.Field("directionMode", &InstantDashStepComponent::Parameters::directionMode);
    type.Field("maxDistance", &InstantDashStepComponent::Parameters::maxDistance);
    type.Field("minDistance", &InstantDashStepComponent::Parameters::minDistance);
    type.Field("clearDirection", &InstantDashStepComponent::Parameters::clearDirection);
}

VELMORA_TYPE(WalkToPlayerStepComponent::Parameters) {
    type.Field("speedMultiplier", &WalkToPlayerStepComponent::Parameters::speedMultiplier);
    type.Field("inheritDash", &WalkToPlayerStepComponent::Parameters::inheritDash);
}

VELMORA_TYPE(WarpToTargetStepComponent::Parameters) {
    type.Field("targetOverride", &WarpToTargetStepComponent::Parameters::targetOverride);
    type.Field("dashTime", &WarpToTargetStepComponent::Parameters::dashTime);
    type.Field("orientation", &WarpToTargetStepComponent::Parameters::orientation);
    type.Field("directionMode", &WarpToTargetStepComponent::Parameters::directionMode);
    type.Field("distance", &WarpToTargetStepComponent::Parameters::distance);
    type.Field("reEnableAgent", &WarpToTargetStepComponent::Parameters::reEnableAgent);
}

} // namespace Velmora
