#pragma once

#include "Engine/Core/Component.h"

namespace Velmora {
class RectTransform;
class ScrollRect;
} // namespace Velmora

namespace Velmora::Common {

/// Scrolls the scroll view on its object so that an item's centre comes to the centre of the view, on each axis the
/// view scrolls along; the position stays within the content. Smooth scrolls run on unscaled time, so paused menus
/// scroll too.
class ScrollCenterer : public MonoBehaviour {
public:
    /// Seconds for a smooth scroll to cover most of its way.
    float smoothTime = 0.12f;

    void CenterOnItem(RectTransform& target, bool instant);
    bool IsScrolling() const { return scrolling_; }

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void Update() override;

    Ref<ScrollRect> scroll_;
    Vec2 goal_;
    bool scrolling_ = false;
};

} // namespace Velmora::Common
