#pragma once

#include "Engine/Core/Component.h"

#include <optional>

namespace Velmora {
class EdgeCollider2D;
}

namespace Velmora::Game {

/// An edge trigger that covers the path of a dash, from where it started (or an override) to where its object is
/// now, so that a fast dash cannot pass over an attack between two frames.
class DashDistanceCollider final : public MonoBehaviour {
public:
    /// A move shorter than this, in units, does not rewrite the edge.
    static constexpr float MOVE_TOLERANCE = 0.1f;

    Ref<SceneObject> firstPosOverride;

private:
    VELMORA_DESCRIBED;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    Vec3 startingPos_{0};
    std::optional<Vec3> lastPos_;
    Ref<EdgeCollider2D> edgeCollider_;
};

} // namespace Velmora::Game
