#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

namespace Velmora {
class Animator;
}

namespace Velmora::Game {

/// A thrown blade that arcs up and lands a little way to one side, spinning if asked; its shadow (the ground pivot)
/// slides to where it will land.
class FlyingSword : public MonoBehaviour {
public:
    /// Seconds of each half of the flight, give or take TIME_FALL_RANDOM.
    static constexpr float TIME_FALL = 0.5f;
    static constexpr float TIME_FALL_RANDOM = 0.15f;
    static constexpr float DISTANCE_FALL_Y_RANDOM = 0.3f;
    static constexpr float DISTANCE_FALL_X = 2;
    static constexpr float DISTANCE_FALL_X_RANDOM = 0.5f;
    /// Depth gained per unit of height, so that the blade passes in front of what stands behind it.
    static constexpr float Z_RISE_SCALE = 0.25f;

    bool throwOnStart = true;
    bool destroyOnHitGround = false;
    /// Degrees over the whole flight; 0 does not spin.
    float rotateSpeed = 0;
    Event<> onHitGround;
    float height = 1.7f;
    Ref<SceneObject> groundPivot;
    bool resetGroundPivotAtEnd = false;
    Ref<Animator> animator;

    void StartAnimation();

private:
    VELMORA_DESCRIBED;

    void Start() override;
    void OnHitGround();

    Vec3 groundPivotStart_{};
};

} // namespace Velmora::Game
