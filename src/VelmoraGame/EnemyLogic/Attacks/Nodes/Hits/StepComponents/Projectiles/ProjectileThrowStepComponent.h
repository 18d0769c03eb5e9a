#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/HitActionStepComponentBase.h"

namespace Velmora::Game {

class EnemyAttackProjectile;

/// A component that throws once per step: at its moment, or when the step ends before it, also when cancelled.
class ProjectileThrowStepComponent : public HitActionStepComponentBase {
public:
    void Update() override;
    void Finish() override;

protected:
    /// The moment, as a fraction of the step's duration.
    virtual float ThrowTime() const = 0;
    virtual void Throw() = 0;
    /// A projectile at `start`, unturned, that knows its enemy.
    Ref<EnemyAttackProjectile> Launch(const EnemyAttackProjectile* projectile, Vec3 start) const;

private:
    void Shoot();

    bool shotProjectiles_ = false;
};

} // namespace Velmora::Game
