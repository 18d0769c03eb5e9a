#pragma once

#include "Basics/TrackedVariable.h"
#include "Common/Movement/IMovingChar.h"
#include "Engine/Core/Component.h"

namespace Velmora {
class Animator;
class SpriteRenderer;
} // namespace Velmora

namespace Velmora::Common {

/// Mirrors the sprite when a moving character turns across the vertical, and tells the animator its own speed.
class AnimateByRigidbodyMove final : public MonoBehaviour {
public:
    static constexpr const char* VelocityMagnitude = "velocity_magnitude";
    static constexpr const char* ChangedDirection = "changed_direction";

    /// Optional: the renderer to mirror in place of the one on this object.
    Ref<SpriteRenderer> spriteRendererOverride;

    bool IsFlipped() const { return flipVar_; }

private:
    VELMORA_DESCRIBED;
    void Start() override;
    void Update() override;
    void OnFlip(bool flip);

    IMovingChar* char_ = nullptr;
    Ref<Animator> animator_;
    Ref<SpriteRenderer> spr_;
    Basics::TrackedVariable<bool> flipVar_;
    float prevDirection_ = 0;
};

} // namespace Velmora::Common
