/*
 * Times the aim and colours the lines for the telegraphs built on it. StartAiming sets the clock
 * that Progress divides by the preparation time, and AimedLength turns that progress into a line
 * length. Dress is meant for a new line, while Recolour can be repeated.
 */
#include "VelmoraGame/EnemyLogic/Projectiles/ProjectileIndicatorBase.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Rendering/LineRenderer.h"

#include <cmath>

namespace Velmora::Game {

namespace {
Color WithAlpha(Color color, float alpha) {
    color.a = alpha;
    return color;
}

// Tangents are slopes of the value, so they scale with it and the curve keeps its shape: at factor
// 0.5, value 1 with tangent 2 becomes 0.5 with tangent 1.
AnimationCurve Scaled(AnimationCurve curve, float factor) {
    for (Keyframe& key : curve.keys) {
        key.value *= factor;
        key.inTangent *= factor;
        key.outTangent *= factor;
    }
    return curve;
}
} // namespace

float ProjectileIndicatorBase::Progress() const {
    // No preparation counts as long past the lock, which also avoids dividing by zero.
    if (prepTime_ <= 0)
        return Infinity;
    if (std::isinf(prepTime_))
        return 0;
    return timer_.ElapsedSeconds() / prepTime_;
}

void ProjectileIndicatorBase::Clear() {
    GetObject().Destroy();
}

void ProjectileIndicatorBase::StartAiming(float prepTime) {
    prepTime_ = prepTime;
    timer_ = RilletTools::Timer::CreateAndStart();
}

void ProjectileIndicatorBase::Dress(LineRenderer& line, ColorPreset preset, float lineWidth) const {
    Recolour(line, preset);
    // Multiplies the width the line already has, so a second call would scale it twice.
    line.width = Scaled(line.width, lineWidth);
}

void ProjectileIndicatorBase::Recolour(LineRenderer& line, ColorPreset preset) const {
    const Color* found = colorPresets.Find(preset);
    // A preset without an entry is drawn white.
    const Color color = found ? *found : Color::White();
    line.gradient.stepped = false;
    line.gradient.keys = {
        {0, WithAlpha(color, alpha00)}, {fadeExtra, WithAlpha(color, alpha01)}, {1, WithAlpha(color, alpha02)}};
}

} // namespace Velmora::Game

namespace Velmora {
using Game::ProjectileIndicatorBase;
VELMORA_TYPE(ProjectileIndicatorBase, MonoBehaviour) {
    type.Field("colorPresets", &ProjectileIndicatorBase::colorPresets);
    type.Field("aimSmoothing", &ProjectileIndicatorBase::aimSmoothing);
    type.Field("fadeExtra", &ProjectileIndicatorBase::fadeExtra);
    type.Field("alpha00", &ProjectileIndicatorBase::alpha00);
    type.Field("alpha01", &ProjectileIndicatorBase::alpha01);
    type.Field("alpha02", &ProjectileIndicatorBase::alpha02);
}
} // namespace Velmora
