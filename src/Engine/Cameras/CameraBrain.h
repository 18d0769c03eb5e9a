#pragma once

#include "Engine/Cameras/VirtualCamera.h"

#include <functional>

namespace Velmora {

/// Sits on the camera's object and moves it to the live virtual camera each frame, after LateUpdate.
///
/// When another virtual camera becomes live, the brain blends to it from where it looked. The blend begins in the
/// frame of the change, so IsBlending is true in the next frame; a cut ends at the brain's next update, so a wait for
/// the end of a blend always ends. In content: "CameraBrain": { "defaultBlend": { "style": "EaseInOut", "time": 1 } }
class CameraBrain : public Component {
public:
    /// Decides every blend while it is set; `configured` is what the cameras would use.
    using BlendOverride =
        std::function<CameraBlend(const VirtualCamera* from, const VirtualCamera& to, CameraBlend configured)>;

    CameraBlend defaultBlend;
    bool ignoreTimeScale = false;

    CameraBrain();
    ~CameraBrain() override;

    /// The first enabled brain, or null.
    static CameraBrain* Main();
    static void SetBlendOverride(BlendOverride decide);
    static void ClearBlendOverride();

    Ref<VirtualCamera> ActiveCamera() const { return active_; }
    bool IsBlending() const { return blending_; }
    /// How far the blend has come, from 0 to 1; 1 when there is none.
    float BlendProgress() const;

private:
    VELMORA_DESCRIBED;
    friend class CameraRig;

    void OnEnable() override;
    void OnDisable() override;

    void Show(const Ref<VirtualCamera>& live, float deltaTime);
    void StartBlend(const Ref<VirtualCamera>& live);
    Vec2 Output(const VirtualCamera& live) const;

    Ref<VirtualCamera> active_;
    Ref<VirtualCamera> from_;
    Vec2 fromCenter_;
    CameraBlend blend_;
    float elapsed_ = 0;
    bool blending_ = false;
    bool hasShown_ = false;
};

} // namespace Velmora
