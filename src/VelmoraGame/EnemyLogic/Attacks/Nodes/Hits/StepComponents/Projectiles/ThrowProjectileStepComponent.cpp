/*
 * Throws straight projectiles in a fan around the step's target direction. Throw turns the aim
 * into one direction per projectile, and each projectile is launched from the body or a pivot,
 * mirrored if needed and then shot. The directions differ, while the target position passed to the
 * shots is the step's own.
 */
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/Projectiles/ThrowProjectileStepComponent.h"

#include "Common/Geometry/MathExtensions.h"
#include "Engine/Core/SceneObject.h"
#include "VelmoraGame/Combat/Projectiles/ProjectileBase.h"
#include "VelmoraGame/EnemyLogic/Attacks/BTNodes/Hits/HitActionStepBTNode.h"
#include "VelmoraGame/EnemyLogic/EnemyBody.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"
#include "VelmoraGame/EnemyLogic/Projectiles/EnemyAttackProjectile.h"

namespace Velmora::Game {

bool ThrowProjectileStepComponent::Parameters::TakesCounter() const {
    return projectile && EnemyAttackProjectile::TakesCounter(*projectile);
}

float ThrowProjectileStepComponent::Parameters::Range() const {
    return projectile ? EnemyAttackProjectile::DisplayRangeOf(*projectile) : 0;
}

std::vector<Vec2> ThrowProjectileStepComponent::Directions(Vec2 aim, int howMany, float angleSpread) {
    // A count of 0 or less never reaches the pattern, and Throw's loop then launches nothing.
    if (howMany <= 0)
        return {};
    return Common::MathExtensions::CreateSpreadPattern(aim, angleSpread, howMany);
}

void ThrowProjectileStepComponent::Throw() {
    for (const Vec2& direction : Directions(Step().TargetDirection(), parameters_->howMany, parameters_->angleSpread))
        ThrowOne(direction);
}

void ThrowProjectileStepComponent::ThrowOne(Vec2 direction) const {
    const EnemyBody& body = User().Body();
    // The start is read anew for each projectile of the fan.
    const Vec3 start =
        parameters_->pivotOverride.empty() ? body.Position() : body.GetPivot(parameters_->pivotOverride)->Position();
    const Ref<EnemyAttackProjectile> thrown = Launch(parameters_->projectile, start);
    // Both conditions are needed: without inheritFlip the projectile keeps its scale whichever way
    // the enemy faces. The mirroring comes before the shot.
    if (parameters_->inheritFlip && User().IsFlipped()) {
        SceneObject& object = thrown->GetObject();
        object.SetLocalScale(Common::MathExtensions::FlipX(object.LocalScale()));
    }
    thrown->Projectile()->Shoot(Vec2(Step().TargetPosition()), direction);
}

} // namespace Velmora::Game
