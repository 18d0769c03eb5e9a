#pragma once

#include "Engine/Core/Component.h"

#include <optional>

namespace Velmora {

enum class BlendStyle { Cut, EaseInOut, Linear };
VELMORA_ENUM(BlendStyle, Cut, EaseInOut, Linear);

/// How the brain moves from one virtual camera to the next.
struct CameraBlend {
    BlendStyle style = BlendStyle::EaseInOut;
    float time = 2;
};

/// A place the camera may look from. The camera brain shows the enabled virtual camera on an active object with the
/// highest priority; among equals, the one enabled last. Switching one on or off is how a scene changes the view.
///
/// With a `follow` target it moves its own object after the target each frame, after LateUpdate, smoothed over
/// `damping` seconds on each axis and kept inside a CameraConfiner on the same object. Whatever else moves its object
/// in between (a shake, an offset tween) is kept on top of that, so the follow never erases it; a parent's motion is
/// not, since the follow already answers it.
/// In content: "VirtualCamera": { "priority": 20, "follow": "../Player", "damping": [0.3, 0.3] }
class VirtualCamera : public Component {
public:
    int priority = 10;
    Ref<SceneObject> follow;
    Vec2 offset;
    Vec2 damping{0.5f, 0.5f};
    /// Units per second that the follow may not exceed.
    float maxSpeed = Infinity;
    /// Used when the brain blends to this camera, in place of the brain's default.
    std::optional<CameraBlend> blendIn;

    VirtualCamera();
    ~VirtualCamera() override;

    /// Where it looks from now.
    Vec2 ViewCenter() const;
    /// Whether a brain shows it, alone or as the end of a blend.
    bool IsLive() const;
    /// The next update jumps to the target without smoothing.
    void SnapToTarget() { snap_ = true; }

private:
    VELMORA_DESCRIBED;
    friend class CameraRig;

    void OnEnable() override;
    void OnDisable() override;

    void Follow(float deltaTime, Vec2 viewSize);

    std::uint64_t enabledOrder_ = 0;
    Vec2 followed_;
    Vec2 velocity_;
    Vec2 kept_;
    Vec2 written_;
    bool hasWritten_ = false;
    bool snap_ = true;
};

} // namespace Velmora
