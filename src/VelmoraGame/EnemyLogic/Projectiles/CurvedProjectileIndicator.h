#pragma once

#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/Projectiles/ThrowCurvedProjectileStepComponent.h"
#include "VelmoraGame/EnemyLogic/Projectiles/ProjectileIndicatorBase.h"

#include <vector>

namespace Velmora::Common {
class BezierCurveTrajectoryDisplay;
}

namespace Velmora::Game {

/// One arc per coming curved projectile, the same arcs they will fly, growing toward the target while the enemy
/// aims.
class CurvedProjectileIndicator final : public ProjectileIndicatorBase {
public:
    struct Parameters {
        int howMany = 3;
        /// The throw's own parameters, which shape the arcs.
        ThrowCurvedProjectileStepComponent::Parameters curve;
        /// Carried along; the arcs end at the target.
        float range = 0;
        float prepTime = 0;
        float lineWidth = 0;
        ColorPreset preset = ColorPreset::Red;
    };

    const Common::BezierCurveTrajectoryDisplay* curveTemplate = nullptr;
    /// Where the arcs end.
    Vec3 targetPos{};

    void Run(Parameters parameters);
    void SetTarget(Vec3 position) { targetPos = position; }
    const std::vector<Ref<Common::BezierCurveTrajectoryDisplay>>& Curves() const { return curves_; }

private:
    VELMORA_DESCRIBED;
    void LateUpdate() override;
    void PlaceCurves();

    Parameters parameters_;
    std::vector<Ref<Common::BezierCurveTrajectoryDisplay>> curves_;
};

} // namespace Velmora::Game
