#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Curve.h"

namespace Velmora {
class ParticleSystem;
}

namespace Velmora::Game {

/// Makes an effect of the enemy bar bigger for tougher stances: the enemy bar hands it the stance's place between
/// the bar preset's references (0 to 1), which scales the first burst and the emission shape.
class EnemyStaminaParticleScaler final : public MonoBehaviour {
public:
    bool scaleBurst = true;
    AnimationCurve burstParticlesCurve = AnimationCurve::Linear(0, 4, 1, 10);
    bool scaleShapeX = true;
    AnimationCurve shapeScaleXCurve = AnimationCurve::Linear(0, 1, 1, 3);
    bool scaleShapeY = true;
    AnimationCurve shapeScaleYCurve = AnimationCurve::Linear(0, 1, 1, 3);

    void Setup(float alpha);

private:
    VELMORA_DESCRIBED;
    void Awake() override;

    Ref<ParticleSystem> ps_;
};

} // namespace Velmora::Game
