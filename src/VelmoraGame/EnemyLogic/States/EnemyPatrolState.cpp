/*
 * Moves an enemy outside combat along its patrol spots and hands it to combat idle when its target
 * becomes valid. Update waits out a delay, picks the starting spot, and then alternates between
 * walking and pausing. One timer serves both waits, so it is restarted on entry and at each
 * arrival. The seeker does the walking; this state only tells it where to go.
 */
#include "VelmoraGame/EnemyLogic/States/EnemyPatrolState.h"

#include "Common/Movement/Flocking/FlockingSeeker2D.h"
#include "Engine/Core/SceneObject.h"
#include "VelmoraGame/Combat/Hitboxes/CombatRoles.h"
#include "VelmoraGame/EnemyLogic/EnemyBody.h"
#include "VelmoraGame/EnemyLogic/EnemyConfig.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"
#include "VelmoraGame/EnemyLogic/Patrol/IPatrolSpot.h"
#include "VelmoraGame/EnemyLogic/States/EnemyCombatIdleState.h"

namespace Velmora::Game {

void EnemyPatrolState::Begin() {
    EnemyImpl& enemy = *Context();
    enemy.SetIsInCombat(false);
    // Approach mode is entered here and left in End, so the two calls must stay paired.
    if (const Ref<Common::FlockingSeeker2D>& seeker = Body().seeker)
        seeker->SetToApproachMode(0);
    PointSeekerAtTarget();
    OnMoveStateChanged();
    timer_.Restart();
}

void EnemyPatrolState::End() {
    if (const Ref<Common::FlockingSeeker2D>& seeker = Body().seeker)
        seeker->StopApproachMode();
}

void EnemyPatrolState::Update() {
    const std::vector<Ref<IPatrolSpot>>& spots = Context()->PatrolPoints;
    if (spots.empty())
        return;
    // Runs once per stay in the state. Until the delay is over the seeker keeps the target it was
    // given on entry.
    if (!patrolling_) {
        if (timer_.ElapsedSeconds() <= Context()->Configs().patrolDelay)
            return;
        patrolling_ = true;
        patrolIndex_ = ClosestSpotIndex();
        HeadForCurrentSpot();
    }
    const bool stationary = spots.size() == 1;
    if (!reached_ && !stationary && glm::distance(Body().Position(), CurrentSpot().PatrolPosition()) < reachDistance_) {
        reached_ = true;
        // From here the timer measures the pause at this spot.
        timer_.Restart();
    }
    if (reached_ && timer_.ElapsedSeconds() > CurrentSpot().PauseTime()) {
        reached_ = false;
        // With three spots, index 2 gives (2 + 1) % 3 = 0, and the route starts over.
        patrolIndex_ = (patrolIndex_ + 1) % int(spots.size());
        HeadForCurrentSpot();
    }
}

void EnemyPatrolState::OnTargetUpdated() {
    if (Context()->IsTargetValid()) {
        ExitToNew<EnemyCombatIdleState>();
        PointSeekerAtTarget();
    } else {
        SetSeekerTarget(Ref<SceneObject>());
    }
}

void EnemyPatrolState::OnPlayerHasControlChanged(bool hasControl) {
    // The base handler goes first, and the IsActive test below covers the case where it has ended
    // this state.
    EnemyState::OnPlayerHasControlChanged(hasControl);
    // Patrol re-engages only when the target changes. One that was there all along, beside an enemy sent here while
    // the player had no control, is tested again once control returns.
    if (hasControl && IsActive() && Context()->IsTargetValid())
        OnTargetUpdated();
}

// Needs a route with at least one spot, which Update checks before calling. Of different spots
// equally near, the earlier one wins, as the comparison is strict.
int EnemyPatrolState::ClosestSpotIndex() const {
    const std::vector<Ref<IPatrolSpot>>& spots = Context()->PatrolPoints;
    const Vec3 here = Body().Position();
    std::size_t closest = 0;
    for (std::size_t i = 1; i < spots.size(); ++i)
        if (glm::distance(here, spots[i]->PatrolPosition()) < glm::distance(here, spots[closest]->PatrolPosition()))
            closest = i;
    // A spot may stand in the route more than once; the route goes on from its last place.
    std::size_t index = closest;
    // In a route A, B, A, C with A nearest, closest is 0 and index becomes 2, so the walk
    // continues to C instead of B.
    for (std::size_t i = closest + 1; i < spots.size(); ++i)
        if (spots[i] == spots[closest])
            index = i;
    return int(index);
}

// The index is not checked, so the route must not be empty or have shrunk below patrolIndex_.
IPatrolSpot& EnemyPatrolState::CurrentSpot() const {
    return *Context()->PatrolPoints[std::size_t(patrolIndex_)];
}

void EnemyPatrolState::HeadForCurrentSpot() {
    if (const Ref<Common::FlockingSeeker2D>& seeker = Body().seeker)
        seeker->SetTarget(CurrentSpot().PatrolPosition());
}

// Without a target the seeker is given an empty reference, which replaces whatever it followed
// before.
void EnemyPatrolState::PointSeekerAtTarget() {
    const Ref<ICountererUnit>& target = Context()->Target();
    SetSeekerTarget(target ? Ref<SceneObject>(target->Transform()) : Ref<SceneObject>());
}

void EnemyPatrolState::SetSeekerTarget(const Ref<SceneObject>& target) {
    if (const Ref<Common::FlockingSeeker2D>& seeker = Body().seeker)
        seeker->SetTarget(target);
}

} // namespace Velmora::Game
