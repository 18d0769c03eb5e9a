#pragma once

#include "Engine/Core/Component.h"
#include "RilletTools/Common/Timer.h"

#include <memory>

namespace Velmora {
class Tween;
}

namespace Velmora::Game {

/// Moves its object round an ellipse about a centre, counter-clockwise, once per `period` seconds; `radialT`
/// scales the ellipse from the centre (0) to its full size (1). It moves the object only while enabled.
class Spinner final : public MonoBehaviour {
public:
    /// Scales the ellipse, from 0 to 1.
    float radialT = 0;
    /// Half-axes of the ellipse.
    Vec2 range{2, 3};
    /// Seconds per turn.
    float period = 2;
    /// Followed when set, else `vectorTarget`.
    Ref<SceneObject> transformTarget;
    Vec3 vectorTarget{0};

    /// Degrees since the spin clock started.
    float Angle() const;
    /// Degrees per second.
    float RotationSpeed() const { return 360 / period; }
    /// The target transform's position, else `vectorTarget`, with the spinner's own depth.
    Vec3 Center() const;
    /// (range.x cos angle, range.y sin angle, 0), angle in degrees.
    static Vec3 EllipseVector(float angle, Vec2 range);

    /// Circles `center` as it moves; the spin clock starts again.
    void StartSpin(const Ref<SceneObject>& center);
    /// Circles a fixed point; the spin clock starts again.
    void StartSpin(Vec3 center);
    /// Tweens `radialT` to `target` over `duration` seconds; the tween dies with the spinner.
    std::shared_ptr<Tween> DoRadialT(float target, float duration);

private:
    VELMORA_DESCRIBED;
    void Awake() override;
    void Update() override;

    RilletTools::Timer timer_;
};

} // namespace Velmora::Game
