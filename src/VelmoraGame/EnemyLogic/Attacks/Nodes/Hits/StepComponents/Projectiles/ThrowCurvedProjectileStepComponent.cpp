/*
 * Throws a volley of curved projectiles from the enemy's body when the step's throw moment comes.
 * Each index gets its own arc, which replaces the one on the launched projectile before the shot.
 * Target and direction are the same for the whole volley, so only the arcs set the projectiles
 * apart.
 */
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/Projectiles/ThrowCurvedProjectileStepComponent.h"

#include "VelmoraGame/Combat/Projectiles/CurveTrajectoryProjectile.h"
#include "VelmoraGame/EnemyLogic/Attacks/BTNodes/Hits/HitActionStepBTNode.h"
#include "VelmoraGame/EnemyLogic/EnemyBody.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"
#include "VelmoraGame/EnemyLogic/Projectiles/EnemyAttackProjectile.h"

namespace Velmora::Game {

using CurvedParameters = ThrowCurvedProjectileStepComponent::Parameters;

// The flip negates only the y of the control points, after scaling; the offsets stay as authored.
Common::CubicBezierPreset CurvedParameters::GetPreset(float scaling, bool flip) const {
    Common::CubicBezierPreset preset;
    preset.c0 = baseControlPoint0 + controlPointScaling0 * scaling;
    preset.c1 = baseControlPoint1 + controlPointScaling1 * scaling;
    preset.c0Offset = offset0;
    preset.c1Offset = offset1;
    if (flip) {
        preset.c0.y = -preset.c0.y;
        preset.c1.y = -preset.c1.y;
    }
    return preset;
}

// Integer division gives both arcs of a pair the same scaling. With the default parameters index 3
// has scaling 1 and is flipped, so its control points are (0.1, -0.2) and (0.9, -0.2).
Common::CubicBezierPreset CurvedParameters::PresetFor(int index) const {
    return GetPreset(static_cast<float>(index / 2), index % 2 == 1);
}

bool CurvedParameters::TakesCounter() const {
    return projectile && EnemyAttackProjectile::TakesCounter(*projectile);
}

float CurvedParameters::Range() const {
    return projectile ? EnemyAttackProjectile::DisplayRangeOf(*projectile) : 0;
}

void ThrowCurvedProjectileStepComponent::Throw() {
    for (int i = 0; i < parameters_->howMany; ++i)
        ThrowOne(i);
}

void ThrowCurvedProjectileStepComponent::ThrowOne(int index) const {
    const Ref<EnemyAttackProjectile> thrown = Launch(parameters_->projectile, User().Body().Position());
    const Ref<CurveTrajectoryProjectile> curved =
        thrown->GetObject().GetComponentInChildren<CurveTrajectoryProjectile>();
    if (curved) {
        Common::CubicBezierPreset preset = parameters_->PresetFor(index);
        // PresetFor sets no lookup size, so the projectile's own is carried over before its preset
        // is replaced.
        preset.lookupSize = curved->preset.lookupSize;
        curved->preset = preset;
    }
    thrown->Projectile()->Shoot(Vec2(Step().TargetPosition()), Step().TargetDirection());
}

} // namespace Velmora::Game
