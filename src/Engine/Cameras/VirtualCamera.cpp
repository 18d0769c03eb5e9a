/*
 * Moves an object after its follow target while keeping what other code adds to its position.
 * Enabling resets the follow state and registers the camera with the CameraRig. Each Follow first
 * measures outside motion into kept_, then brings followed_ towards the target, confines it,
 * writes the sum of both and remembers the resulting local position for the next measurement.
 */
#include "Engine/Cameras/VirtualCamera.h"

#include "Engine/Cameras/CameraConfiner.h"
#include "Engine/Cameras/CameraRig.h"
#include "Engine/Content/Type.h"

namespace Velmora {

VELMORA_TYPE(CameraBlend) {
    type.Field("style", &CameraBlend::style);
    type.Field("time", &CameraBlend::time);
}

VELMORA_TYPE(VirtualCamera, Component) {
    type.Field("priority", &VirtualCamera::priority);
    type.Field("follow", &VirtualCamera::follow);
    type.Field("offset", &VirtualCamera::offset);
    type.Field("damping", &VirtualCamera::damping);
    type.Field("maxSpeed", &VirtualCamera::maxSpeed);
    type.Field("blendIn", &VirtualCamera::blendIn);
    type.Method("SnapToTarget", &VirtualCamera::SnapToTarget);
}

VirtualCamera::VirtualCamera() = default;
VirtualCamera::~VirtualCamera() = default;

Vec2 VirtualCamera::ViewCenter() const {
    return GetObject().Position2D();
}

bool VirtualCamera::IsLive() const {
    const CameraBrain* brain = CameraRig::Get().MainBrain();
    return brain && brain->ActiveCamera() == this;
}

void VirtualCamera::OnEnable() {
    kept_ = {};
    // A stale written_ would make the next Follow count all motion since then as kept, so the
    // first one skips the measurement.
    hasWritten_ = false;
    snap_ = true;
    CameraRig::Get().Add(*this);
}

void VirtualCamera::OnDisable() {
    CameraRig::Get().Remove(*this);
}

void VirtualCamera::Follow(float deltaTime, Vec2 viewSize) {
    // What moved the object since the last write is kept on top. It is measured locally, so that a parent's motion
    // does not count twice.
    SceneObject& object = GetObject();
    const Vec2 now = Vec2(object.LocalPosition());
    // Written at x 5 and shaken to 5.5 adds 0.5 to kept_; taking the shake back adds -0.5, leaving
    // 0.
    if (hasWritten_)
        kept_ += now - written_;
    if (!follow) {
        written_ = now;
        hasWritten_ = true;
        return;
    }
    const Vec2 target = follow->Position2D() + offset;
    if (std::exchange(snap_, false)) {
        followed_ = target;
        velocity_ = {};
    } else {
        followed_.x =
            damping.x > 0 ? SmoothDamp(followed_.x, target.x, velocity_.x, damping.x, maxSpeed, deltaTime) : target.x;
        followed_.y =
            damping.y > 0 ? SmoothDamp(followed_.y, target.y, velocity_.y, damping.y, maxSpeed, deltaTime) : target.y;
    }
    // Stored in followed_, so smoothing resumes from the confined point; kept_ comes on top
    // afterwards and may pass the bounds.
    if (const Ref<CameraConfiner> confiner = GetComponent<CameraConfiner>(); confiner && confiner->IsEnabled())
        followed_ = confiner->Confine(followed_, viewSize);
    object.SetPosition(followed_ + kept_);
    written_ = Vec2(object.LocalPosition());
    hasWritten_ = true;
}

} // namespace Velmora
