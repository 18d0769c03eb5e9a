/*
 * Applies a strength value to the particle system on its own object, through separate curves for
 * the burst count, the shape's width and its height. Awake looks the system up, and Setup does
 * nothing while there is none.
 */
#include "VelmoraGame/EnemyLogic/UI/EnemyStaminaParticleScaler.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Math.h"
#include "Engine/Rendering/ParticleSystem.h"

namespace Velmora::Game {

void EnemyStaminaParticleScaler::Awake() {
    ps_ = GetComponent<ParticleSystem>();
}

void EnemyStaminaParticleScaler::Setup(float alpha) {
    if (!ps_)
        return;
    // Only the first burst is scaled, rounded to whole particles: with the default curve, an alpha
    // of 0.5 gives 7.
    if (scaleBurst && !ps_->bursts.empty())
        ps_->bursts.front().count = RoundToInt(burstParticlesCurve.Evaluate(alpha));
    // By default 0 keeps a scale of 1, 0.5 gives 2 and 1 gives 3.
    if (scaleShapeX)
        ps_->shapeScale.x = shapeScaleXCurve.Evaluate(alpha);
    if (scaleShapeY)
        ps_->shapeScale.y = shapeScaleYCurve.Evaluate(alpha);
}

} // namespace Velmora::Game

namespace Velmora {
using Game::EnemyStaminaParticleScaler;

VELMORA_TYPE(EnemyStaminaParticleScaler, MonoBehaviour) {
    type.Field("scaleBurst", &EnemyStaminaParticleScaler::scaleBurst);
    type.Field("burstParticlesCurve", &EnemyStaminaParticleScaler::burstParticlesCurve);
    type.Field("scaleShapeX", &EnemyStaminaParticleScaler::scaleShapeX);
    type.Field("shapeScaleXCurve", &EnemyStaminaParticleScaler::shapeScaleXCurve);
    type.Field("scaleShapeY", &EnemyStaminaParticleScaler::scaleShapeY);
    type.Field("shapeScaleYCurve", &EnemyStaminaParticleScaler::shapeScaleYCurve);
}
} // namespace Velmora
