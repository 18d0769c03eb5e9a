/*
 * Works out the colour that a light gives to a point, and keeps the light listed in the
 * RenderWorld while it is enabled. Distance gives a strength, which a spot's cone narrows and the
 * fall-off shapes before it scales the emitted colour.
 */
#include "Engine/Rendering/Light2D.h"

#include "Engine/Content/Type.h"
#include "Engine/Rendering/RenderWorld.h"

namespace Velmora {

VELMORA_TYPE(Light2D, Component) {
    type.Field("kind", &Light2D::kind);
    type.Field("color", &Light2D::color);
    type.Field("intensity", &Light2D::intensity);
    type.Field("innerRadius", &Light2D::innerRadius);
    type.Field("outerRadius", &Light2D::outerRadius);
    type.Field("innerAngle", &Light2D::innerAngle);
    type.Field("outerAngle", &Light2D::outerAngle);
    type.Field("falloff", &Light2D::falloff);
    type.Field("normalMapQuality", &Light2D::normalMapQuality);
    type.Field("shadows", &Light2D::shadows);
    type.Field("shadowIntensity", &Light2D::shadowIntensity);
}

Color Light2D::Emitted() const {
    return {color.r * intensity, color.g * intensity, color.b * intensity, 1};
}

Color Light2D::At(Vec2 world) const {
    if (kind == LightKind::Global)
        return Emitted();
    const Vec2 offset = world - Position2D();
    const float distance = glm::length(offset);
    // With radii 0 and 4, a point 1 unit away gets 1 - 0.25 = 0.75.
    float strength = 1 - InverseLerp(innerRadius, outerRadius, distance);
    if (distance >= outerRadius)
        strength = 0;
    // A point exactly at the light has no direction from it, so the cone is left out there.
    if (kind == LightKind::Spot && distance > 0) {
        // Doubled because the cone's angles are full widths: 30 degrees off the axis counts as 60,
        // halfway between an inner 40 and an outer 80.
        const float angle = std::abs(DeltaAngle(GetObject().Rotation() + 90, AngleOf(offset))) * 2;
        strength *= 1 - InverseLerp(innerAngle, std::max(outerAngle, innerAngle), angle);
        if (angle > outerAngle)
            strength = 0;
    }
    // A fall-off of 2 raises 0.25 to 0.5. The lower bound avoids dividing by zero.
    strength = std::pow(strength, 1 / std::max(falloff, 0.001f));
    return Emitted() * strength;
}

void Light2D::OnEnable() {
    RenderWorld::Current().Add(*this);
}

void Light2D::OnDisable() {
    RenderWorld::Current().Remove(*this);
}

} // namespace Velmora
