#pragma once

#include "Common/Geometry/BezierCurveTrajectory.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/Projectiles/ProjectileThrowStepComponent.h"

namespace Velmora::Game {

class EnemyAttackProjectile;

/// Throws projectiles along Bezier arcs toward the step's target, in mirrored pairs that open wider pair by pair.
class ThrowCurvedProjectileStepComponent final : public ProjectileThrowStepComponent {
public:
    struct Parameters {
        /// The throw moment, as a fraction of the step's duration.
        float throwTime = 0;
        /// A projectile that moves along a Bezier curve.
        const EnemyAttackProjectile* projectile = nullptr;
        int howMany = 1;
        /// The control points in the frame of the start and the target.
        Vec2 baseControlPoint0{0.1f, 0.1f};
        Vec2 baseControlPoint1{0.9f, 0.1f};
        /// Added to the control points once per pair of projectiles.
        Vec2 controlPointScaling0{0, 0.1f};
        Vec2 controlPointScaling1{0, 0.1f};
        Vec2 offset0{0, 0};
        Vec2 offset1{0, 0};

        /// The arc of the pair `scaling`, bulging to the other side when `flip`.
        Common::CubicBezierPreset GetPreset(float scaling, bool flip) const;
        /// The arc of projectile `index` of a throw: pairs of one plain and one mirrored arc.
        Common::CubicBezierPreset PresetFor(int index) const;
        bool TakesCounter() const;
        float Range() const;
    };

    explicit ThrowCurvedProjectileStepComponent(const Parameters& parameters) : parameters_(&parameters) {}

private:
    float ThrowTime() const override { return parameters_->throwTime; }
    void Throw() override;
    void ThrowOne(int index) const;

    const Parameters* parameters_;
};

} // namespace Velmora::Game
