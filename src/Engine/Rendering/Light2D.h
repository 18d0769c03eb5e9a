#pragma once

#include "Engine/Core/Component.h"

namespace Velmora {

enum class LightKind {
    /// Lights everything evenly; several add up.
    Global,
    /// Falls off from full at `innerRadius` to nothing at `outerRadius`.
    Point,
    /// A point light within a cone around the object's up direction.
    Spot
};
VELMORA_ENUM(LightKind, Global, Point, Spot);

enum class NormalMapQuality { Disabled, Fast, Accurate };
VELMORA_ENUM(NormalMapQuality, Disabled, Fast, Accurate);

/// A light of the 2D world. Lights add up into a light buffer of the picture's size, which lit shaders multiply
/// with; a scene without any enabled light is drawn at full brightness.
class Light2D : public Component {
public:
    LightKind kind = LightKind::Point;
    Color color = Color::White();
    float intensity = 1;
    /// In units.
    float innerRadius = 0;
    float outerRadius = 4;
    /// The full width of the cone in degrees: full light inside the inner one, none outside the outer one.
    float innerAngle = 360;
    float outerAngle = 360;
    /// Shapes the fall-off: 1 is linear, higher keeps the light strong for longer.
    float falloff = 1;
    /// Other than Disabled, sprites with a "_NormalMap" are lit by how they face this light (the standard shader
    /// makes no difference between Fast and Accurate). The performance option turns it off.
    NormalMapQuality normalMapQuality = NormalMapQuality::Disabled;
    /// Lets ShadowCaster2D outlines block this light; the performance option turns it off.
    bool shadows = false;
    /// How much of the light a shadow takes away, from 0 to 1.
    float shadowIntensity = 1;

    /// Colour times intensity.
    Color Emitted() const;
    /// How much of this light reaches a point, by colour channel; what the light buffer holds there.
    Color At(Vec2 world) const;

    int ExecutionOrder() const override { return EngineOrder; }

private:
    VELMORA_DESCRIBED;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Velmora
