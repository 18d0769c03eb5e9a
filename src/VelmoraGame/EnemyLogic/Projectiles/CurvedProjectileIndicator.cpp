/*
 * Draws the arcs of a coming curved throw. Run stores the parameters, starts the aiming, and
 * replaces the arcs of an earlier run with new copies of the template. LateUpdate then reshapes
 * them each frame from the current target and aimed length, so a target moved by SetTarget is
 * followed while they grow.
 */
#include "VelmoraGame/EnemyLogic/Projectiles/CurvedProjectileIndicator.h"

#include "Common/Utils/Bezier/BezierCurveTrajectoryDisplay.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Rendering/LineRenderer.h"

#include <utility>

namespace Velmora::Game {

void CurvedProjectileIndicator::Run(Parameters parameters) {
    parameters_ = std::move(parameters);
    StartAiming(parameters_.prepTime);
    // The list is emptied before the old arcs are destroyed, so it then holds only arcs of the new
    // run.
    for (const Ref<Common::BezierCurveTrajectoryDisplay>& curve : std::exchange(curves_, {}))
        if (curve)
            curve->GetObject().Destroy();
    for (int i = 0; i < parameters_.howMany; ++i) {
        const Ref<Common::BezierCurveTrajectoryDisplay> curve = Instantiate(curveTemplate, {.parent = GetObject()});
        if (const Ref<LineRenderer> line = curve->Line())
            Dress(*line, parameters_.preset, parameters_.lineWidth);
        curves_.push_back(curve);
    }
    // Placing them now gives the arcs their shape without waiting for the next LateUpdate.
    PlaceCurves();
}

void CurvedProjectileIndicator::LateUpdate() {
    PlaceCurves();
}

void CurvedProjectileIndicator::PlaceCurves() {
    const float shown = AimedLength();
    for (std::size_t i = 0; i < curves_.size(); ++i) {
        // A missing arc is skipped but keeps its index, so the others keep the presets that belong
        // to their numbers.
        if (!curves_[i])
            continue;
        Common::BezierCurveTrajectoryDisplay& curve = *curves_[i];
        curve.preset = parameters_.curve.PresetFor(static_cast<int>(i));
        curve.target = targetPos;
        curve.distanceT = shown;
        curve.Refresh();
    }
}

} // namespace Velmora::Game

namespace Velmora {
using Game::CurvedProjectileIndicator;
using Game::ProjectileIndicatorBase;
VELMORA_TYPE(CurvedProjectileIndicator, ProjectileIndicatorBase) {
    type.Field("curveTemplate", &CurvedProjectileIndicator::curveTemplate);
    type.Field("targetPos", &CurvedProjectileIndicator::targetPos);
}
} // namespace Velmora
