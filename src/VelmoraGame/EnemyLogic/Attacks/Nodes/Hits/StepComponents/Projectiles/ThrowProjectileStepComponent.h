#pragma once

#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/Projectiles/ProjectileIndicatorThrowParams.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/Projectiles/ProjectileThrowStepComponent.h"

#include <vector>

namespace Velmora::Game {

/// Throws one projectile, or a fan of them, along the step's target direction.
class ThrowProjectileStepComponent final : public ProjectileThrowStepComponent {
public:
    struct Parameters final : IProjectileIndicatorThrowParams {
        float throwTime = 0;
        const EnemyAttackProjectile* projectile = nullptr;
        int howMany = 1;
        /// The width of the fan, in degrees, when more than one is thrown.
        float angleSpread = 90;
        /// The body pivot to throw from; empty for the body itself.
        std::string pivotOverride;
        /// Mirror the projectile while the enemy faces left.
        bool inheritFlip = false;

        bool TakesCounter() const override;
        float Arc() const override { return angleSpread; }
        int Count() const override { return howMany; }
        float Range() const override;
        const std::string& PivotOverride() const override { return pivotOverride; }
    };

    explicit ThrowProjectileStepComponent(const Parameters& parameters) : parameters_(&parameters) {}

    /// One direction per projectile, counter-clockwise from -spread / 2; none for a count of 0 or less.
    static std::vector<Vec2> Directions(Vec2 aim, int howMany, float angleSpread);

private:
    float ThrowTime() const override { return parameters_->throwTime; }
    void Throw() override;
    void ThrowOne(Vec2 direction) const;

    const Parameters* parameters_;
};

} // namespace Velmora::Game
