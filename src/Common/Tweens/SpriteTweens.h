#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "RilletTools/Common/Timer.h"

namespace Velmora {
class SpriteRenderer;
class Tween;
} // namespace Velmora

namespace Velmora::Common {

/// Fades a sprite's alpha to `target` (or, with `from`, in from it), once when it starts unless told otherwise.
class FadeSprite : public MonoBehaviour {
public:
    bool fireAtStart = true;
    float delay = 0;
    float duration = 0.5f;
    float target = 0;
    bool from = false;
    /// The own sprite renderer unless `spriteOverride` is given.
    Ref<SpriteRenderer> spriteOverride;
    Event<> OnFinishedEvent;

    void Fire();

private:
    VELMORA_DESCRIBED;
    void Start() override;
    Ref<SpriteRenderer> sprite_;
};

/// Turns a sprite's hue round and round from `baseColor`, keeping the sprite's alpha.
class ColorRotator : public MonoBehaviour {
public:
    Color baseColor = Color::White();
    /// Hue turns per second.
    float speed = 0.2f;

private:
    VELMORA_DESCRIBED;
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    Ref<SpriteRenderer> sprite_;
    RilletTools::Timer timer_;
};

/// Hue, saturation and value of a colour, each 0..1; and back, with the alpha given.
Vec3 ToHsv(Color color);
Color FromHsv(Vec3 hsv, float alpha);

} // namespace Velmora::Common
