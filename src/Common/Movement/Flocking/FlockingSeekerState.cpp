/*
 * Holds what the steering states share: default answers to requests, and helpers that work out
 * where to go and how far to shift in a frame. A request is packed into a new state and handed to
 * ExitTo, so it replaces whatever the seeker was doing unless a state overrides the answer. The
 * pull, push and wind shifts are already scaled by the frame time, so they are meant to be applied
 * once per frame. The machine starts in NoTargetState, and following falls back to it when the
 * target is gone.
 */
#include "Common/Movement/Flocking/FlockingSeekerState.h"

#include "Common/Movement/Flocking/MovementStyles/MovementStyle.h"
#include "Common/Movement/Flocking/PushArea.h"
#include "Common/Movement/Flocking/States/SteeringStates.h"
#include "Common/Movement/WindArea.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Physics/Collider2D.h"

namespace Velmora::Common {

using SeekerState = FlockingSeeker2D::State;

Vec2 SeekerState::Velocity() const {
    return Seeker().Agent()->Velocity();
}

void SeekerState::DashRequest(Vec3 direction, float distance, float speed, const AnimationCurve* positionCurve,
                              Callback<> callback, bool isBackwards) {
    DashMotion motion(direction, distance, speed, positionCurve, std::move(callback));
    if (Seeker().Agent()->IsEnabled())
        ExitTo(std::make_shared<DashState>(std::move(motion), isBackwards));
    else
        ExitTo(std::make_shared<IntoCollisionDashState>(std::move(motion), isBackwards));
}

void SeekerState::StopRequested(float seconds, Vec3 lookDirection, Callback<> callback, FlockingSeeker2D::StopId stop) {
    ExitTo(std::make_shared<StoppedState>(seconds, lookDirection, std::move(callback), stop));
}

void SeekerState::DoDialogueMoveTo(Vec3 target, std::optional<float> speed, bool flip, Callback<bool> callback) {
    const Vec3 offset = target - Seeker().Position();
    // Adapts the bool callback to the plain one a dash motion takes; it reports true and never
    // false.
    Callback<> done(&Seeker(), [callback = std::move(callback)] { callback(true); });
    // From {1, 1, 0} to {4, 5, 0} the direction is {0.6, 0.8, 0} and the distance 5, so the motion
    // spans exactly the gap.
    DashMotion motion(Normalized(offset), glm::length(offset), speed.value_or(Seeker().Agent()->Speed()), nullptr,
                      std::move(done));
    ExitTo(std::make_shared<NonCollisionDashState>(std::move(motion), flip));
}

void SeekerState::ResetToFollow() {
    // With a style in force a fresh state is made even if one of that style is running. Without
    // one, a seeker already in NoTargetState stays there rather than entering it again.
    if (const MovementStyle* style = Seeker().ActiveMovementStyle())
        ExitTo(style->GenerateState());
    else if (!dynamic_cast<const NoTargetState*>(this))
        ExitTo(std::make_shared<NoTargetState>());
}

void SeekerState::ReturnToFollowOrIdle() {
    if (Seeker().Target())
        ResetToFollow();
    else
        ExitTo(std::make_shared<NoTargetState>());
}

Vec2 SeekerState::GetPullAway() const {
    const FlockingSeeker2D& seeker = Seeker();
    if (!seeker.Target())
        return {};
    const float nearLimit = seeker.ApproachModeOn() ? seeker.Agent()->StoppingDistance() : seeker.minDistance;
    const float distance = seeker.DistanceToTarget();
    if (distance >= nearLimit)
        return {};
    const Vec2 away = Normalized(seeker.FromTarget());
    // Only speed directly away from the target counts, so a seeker circling it fast is still
    // pushed.
    if (glm::dot(seeker.Agent()->Velocity(), away) >= seeker.pushAwaySpeedCap)
        return {};
    const Vec2 direction = seeker.IsInUndesiredArea() ? GetBestEscapeDirection() : away;
    // With the default settings, a distance of 2 against a limit of 3 gives penetration 0.5, scale
    // 0.75 and a push of 1.5 units per second. Penetration is not capped at 1: at distance 0.5 it
    // is 1.25, and the push 2.25.
    const float penetration = (nearLimit - distance) / seeker.maxPushPenetration;
    const float scale = penetration * (1 - seeker.minForceScale) + seeker.minForceScale;
    return direction * (scale * seeker.pushFromTarget * Time::Delta());
}

Vec2 SeekerState::GetBestEscapeDirection() const {
    const FlockingSeeker2D& seeker = Seeker();
    const Vec2 v = Normalized(seeker.FromTarget());
    const Vec2 toDestination = seeker.Agent()->Destination() - seeker.Position2D();
    // Here v points away from the target. With v {1, 0} and the destination at offset {1, 3}, the
    // candidates {-1, 0}, {0, -1} and {0, 1} score -1, -3 and 3, so the last wins. On a tie the
    // earlier one stays.
    const Vec2 candidates[] = {-v, {v.y, -v.x}, {-v.y, v.x}};
    Vec2 best = candidates[0];
    for (const Vec2& candidate : candidates)
        if (glm::dot(candidate, toDestination) > glm::dot(best, toDestination))
            best = candidate;
    return best;
}

Vec3 SeekerState::GetArenaInfluencedMovementTarget() const {
    const FlockingSeeker2D& seeker = Seeker();
    if (seeker.IsInUndesiredArea()) {
        const Ref<MovementArena> arena = seeker.Arena();
        const Ref<ArenaArea> desired = arena ? arena->DesiredArea() : Ref<ArenaArea>();
        // Without a desired area or its collider, the seeker heads for the target as usual. The
        // nearest point is planar, so the seeker's own depth is kept.
        if (desired && desired->Collider())
            return {desired->Collider()->ClosestPoint(seeker.Position2D()), seeker.Position().z};
    }
    const Vec3 target = seeker.Target() ? seeker.Target()->Position() : seeker.Position();
    if (!seeker.windChecker)
        return target;
    // The wind vector points downwind and is subtracted below: wind of {2, 0} shifts the aim by
    // {-3, 0}.
    const Vec2 upwind = seeker.windChecker->GetWindVector() * FlockingSeeker2D::WindCorrection;
    return target - Vec3(upwind, 0);
}

void SeekerState::ApplyWind() const {
    if (Seeker().windEnabled)
        Seeker().Agent()->Move(Seeker().WindDrift());
}

Vec2 SeekerState::FlockPush(float pushForce) const {
    const FlockingSeeker2D& seeker = Seeker();
    if (!seeker.pushArea)
        return {};
    Vec2 push{};
    for (const Ref<FlockingSeeker2D>& other : seeker.pushArea->InTouch()) {
        // Its own offset is zero and would otherwise earn a random push below.
        if (other.Get() == &seeker)
            continue;
        Vec2 apart = seeker.Position2D() - other->Position2D();
        // Seekers on the same spot have no direction apart, so chance picks one, with a fixed
        // direction in case that is zero too.
        if (apart == Vec2())
            apart = Random::InsideUnitCircle();
        apart = Normalized(apart);
        if (apart == Vec2())
            apart = {-1, 0};
        // Distance does not weaken the push, and neighbours on opposite sides cancel out.
        push += apart * (pushForce * Time::Delta());
    }
    return push;
}

std::shared_ptr<SeekerState> FlockingSeeker2D::StateMachine::DefaultState() {
    return std::make_shared<NoTargetState>();
}

bool FlockingSeeker2D::FollowStateBase::LeaveWithoutTarget() {
    // A caller that gets true should steer no further, since another state has been chosen.
    if (Seeker().Target())
        return false;
    ExitTo(std::make_shared<NoTargetState>());
    return true;
}

} // namespace Velmora::Common
