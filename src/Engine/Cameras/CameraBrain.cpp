/*
 * Moves the camera's object to the live virtual camera, blending when that camera changes. The
 * camera rig calls Show for each enabled brain; a change goes to StartBlend, otherwise the running
 * blend advances, and Output gives the position for the frame. The blend override is kept in the
 * rig, so one override serves all brains.
 */
#include "Engine/Cameras/CameraBrain.h"

#include "Engine/Cameras/CameraRig.h"
#include "Engine/Content/Type.h"

namespace Velmora {

VELMORA_TYPE(CameraBrain, Component) {
    type.Field("defaultBlend", &CameraBrain::defaultBlend);
    type.Field("ignoreTimeScale", &CameraBrain::ignoreTimeScale);
}

CameraBrain::CameraBrain() = default;
CameraBrain::~CameraBrain() = default;

CameraBrain* CameraBrain::Main() {
    return CameraRig::Get().MainBrain();
}

void CameraBrain::SetBlendOverride(BlendOverride decide) {
    CameraRig::Get().blendOverride = std::move(decide);
}

void CameraBrain::ClearBlendOverride() {
    CameraRig::Get().blendOverride = nullptr;
}

float CameraBrain::BlendProgress() const {
    if (!blending_ || blend_.time <= 0)
        return 1;
    return Clamp01(elapsed_ / blend_.time);
}

void CameraBrain::OnEnable() {
    CameraRig::Get().Add(*this);
}

void CameraBrain::OnDisable() {
    CameraRig::Get().Remove(*this);
}

void CameraBrain::Show(const Ref<VirtualCamera>& live, float deltaTime) {
    // The frame of a change adds no time. With a blend of 1 second and steps of 0.25, progress
    // reads 0, 0.25, 0.5, 0.75, and the fourth step after the change ends the blend.
    if (live != active_ || (live && !hasShown_))
        StartBlend(live);
    else if (blending_ && (elapsed_ += deltaTime) >= blend_.time)
        blending_ = false;
    // Without a live camera the object stays where it is, and the next camera blends from there.
    if (live)
        GetObject().SetPosition(Output(*live));
}

void CameraBrain::StartBlend(const Ref<VirtualCamera>& live) {
    const Ref<VirtualCamera> previous = active_;
    // A blend that is cut short starts the next one from where the view stands.
    from_ = blending_ ? Ref<VirtualCamera>() : previous;
    fromCenter_ = GetObject().Position2D();
    active_ = live;
    elapsed_ = 0;
    blending_ = static_cast<bool>(live);
    if (!live)
        return;
    // The first camera shown has nothing to blend from and is cut to, though the override is asked
    // even then. Its `from` may be null.
    CameraBlend blend = hasShown_ ? live->blendIn.value_or(defaultBlend) : CameraBlend{BlendStyle::Cut, 0};
    if (const auto& decide = CameraRig::Get().blendOverride)
        blend = decide(previous.Get(), *live, blend);
    // A time of zero makes BlendProgress return 1 and Output go straight to the live camera, while
    // `blending_` stays true until the next Show.
    if (blend.style == BlendStyle::Cut)
        blend.time = 0;
    blend_ = blend;
    hasShown_ = true;
}

Vec2 CameraBrain::Output(const VirtualCamera& live) const {
    if (!blending_ || blend_.time <= 0)
        return live.ViewCenter();
    const float t = BlendProgress();
    // Styles other than Linear ease in and out: t = 0.25 gives 0.0625 * 2.5 = 0.15625.
    const float eased = blend_.style == BlendStyle::Linear ? t : t * t * (3 - 2 * t);
    // An enabled previous camera is followed while it moves; otherwise the blend leaves from the
    // view's position when it began.
    const Vec2 from = from_ && from_->IsActiveAndEnabled() ? from_->ViewCenter() : fromCenter_;
    return LerpUnclamped(from, live.ViewCenter(), eased);
}

} // namespace Velmora
