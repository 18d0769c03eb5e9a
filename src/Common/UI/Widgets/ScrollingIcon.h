#pragma once

#include "Engine/Core/Component.h"

namespace Velmora {
class RectTransform;
class UiImage;
} // namespace Velmora

namespace Velmora::Common {

/// Drifts its image across its parent, fading in and out, pass after pass, also while the game is paused.
class ScrollingIcon : public MonoBehaviour {
public:
    /// Where a pass starts, in fractions of the parent.
    Rect spawnArea = Rect::FromSize({0, 0}, {0.2f, 0.2f});
    /// How far a pass goes, in fractions of the parent's width.
    float minDistance = 0.4f;
    float maxDistance = 0.8f;
    float fadeTime = 0.5f;
    /// Layout units a second.
    float minSpeed = 100;
    float maxSpeed = 150;

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void StartPass();

    Ref<RectTransform> rectTransf_;
    Ref<RectTransform> parentRect_;
    Ref<UiImage> img_;
    bool firstPass_ = true;
};

} // namespace Velmora::Common
