#pragma once

#include "Engine/Core/Component.h"

namespace Velmora {

/// Blocks the light of 2D lights that have shadows switched on: what lies behind its outline, seen from a light, gets
/// none of that light (or only 1 - the light's shadowIntensity of it).
class ShadowCaster2D : public Component {
public:
    /// The outline in the object's space; empty takes the bounds of a renderer on the object.
    std::vector<Vec2> shape;
    /// Whether the outline's own inside is shadowed too. Upright things in a top-down world usually show lit.
    bool selfShadows = false;

    /// Puts the outline in the world into `outline`; empty when there is neither a shape nor a renderer.
    void WorldOutline(std::vector<Vec2>& outline) const;

    int ExecutionOrder() const override { return EngineOrder; }

private:
    VELMORA_DESCRIBED;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Velmora
