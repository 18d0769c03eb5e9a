/*
 * Finds the direction of an enemy's attack, starts dashes on the steering component of its body,
 * and picks the movement component of a hit step. The dash settings decide direction and distance;
 * the code here normalises the one and hands both to the seeker.
 */
#include "VelmoraGame/EnemyLogic/Attacks/Parameters/Dash/DashUtils.h"

#include "Common/Movement/Flocking/FlockingSeeker2D.h"
#include "Engine/Core/Random.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "VelmoraGame/Combat/Hitboxes/CombatRoles.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/Movement/DashStepComponent.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/Movement/MovementStepComponents.h"
#include "VelmoraGame/EnemyLogic/EnemyBody.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"

namespace Velmora::Game::DashUtils {

Vec2 RandomDirection() {
    return Normalized(Random::InsideUnitCircle());
}

Vec2 CalculateAttackVector(const EnemyImpl& me, bool normalized) {
    const Ref<ICountererUnit>& target = me.LastValidTarget();
    Vec2 vector = target ? target->Transform().Position2D() - me.BodyObject().Position2D() : me.Body().rb->Velocity();
    if (normalized)
        vector = Normalized(vector);
    // The random fallback has length 1 even when the caller asked for an unnormalised vector, so
    // in that case the length is no distance to a target.
    return vector == Vec2(0) ? RandomDirection() : vector;
}

void PerformDashFromParameters(EnemyImpl& user, const DashParametersBase& dash, Vec2 toTarget, Callback<> callback,
                               bool isBackwards) {
    // The facing follows toTarget, not the dash, so an enemy that dashes back keeps looking at its
    // target.
    user.LockCustomDirection(Vec3(toTarget, 0));
    // CalculateDirection may return any length: a signed dash of -0.5 with toTarget (1.5, 0) gives
    // (-0.75, 0), which becomes (-1, 0). The length of the dash comes from CalculateDistance
    // alone.
    const Vec2 direction = Normalized(dash.CalculateDirection(toTarget));
    const float distance = dash.CalculateDistance(toTarget);
    user.Body().seeker->PerformDash(Vec3(direction, 0), distance, dash.speed, std::move(callback), dash.Curve(),
                                    isBackwards);
}

std::shared_ptr<HitActionStepComponentBase> ToHitsStepComponent(const DashParameters& dash, bool enabled,
                                                                DashDirectionMode directionMode) {
    if (!enabled)
        return std::make_shared<StandStillStepComponent>();
    return std::make_shared<DashStepComponent>(directionMode, 0.0f, 0.0f, false, &dash);
}

} // namespace Velmora::Game::DashUtils
