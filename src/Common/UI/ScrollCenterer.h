#pragma once

#include "Engine/Core/Component.h"

namespace Velmora {
class RectTransform;
class ScrollRect;
} // namespace Velmora

namespace Velmora::Common {

/// Scrolls the scroll view on its object so that an item's centre comes to the centre of its visible window, on each
/// axis the view scrolls along; unless the view's movement is unrestricted the position stays within the content.
/// In `Smooth` mode a scroll that is not instant glides there on unscaled time, so paused menus scroll too.
class ScrollCenterer : public MonoBehaviour {
public:
    enum class ScrollMode { Instant = 0, Smooth = 1 };

    /// Seconds a smooth scroll takes to cover most of its way, and its top speed in normalised units a second.
    static constexpr float SmoothingTime = 0.2f;
    static constexpr float MaxSmoothingSpeed = 100;
    /// Closer than this, in normalised units, a smooth scroll ends where it aims.
    static constexpr float ArrivalDistance = 0.001f;

    /// The visible window; the first mask below the view when not set.
    Ref<RectTransform> maskTransform;
    ScrollMode mode = ScrollMode::Instant;
    /// Kept for authors; smooth scrolls take SmoothingTime.
    float smoothTime = 1;

    void CenterOnItem(RectTransform& target, bool instant);
    /// Instantly or smoothly, by `mode`; throws OutOfRangeError for another mode.
    void ScrollToPosition(Vec2 position);
    void SetToPositionInstantly(Vec2 position);
    /// Finds the mask when none is set.
    void Reset();

    bool IsScrolling() const { return scrolling_; }

private:
    VELMORA_DESCRIBED;

    void Awake() override;
    void Update() override;

    Ref<ScrollRect> scrollRect_;
    Ref<RectTransform> scrollTransform_;
    Ref<RectTransform> content_;
    Vec2 targetNormalizedPosition_{};
    Vec2 normalizedPosVelocity_{};
    bool scrolling_ = false;
};
VELMORA_ENUM(ScrollCenterer::ScrollMode, Instant, Smooth);

} // namespace Velmora::Common
