#pragma once

#include "Common/UI/Selection/SelectionEffect.h"

namespace Velmora {
class RectTransform;
class ScrollRect;
} // namespace Velmora

namespace Velmora::Common {

class ScrollCenterer;

/// Brings its element into the nearest scroll view's sight when it turns on: through the view's ScrollCenterer when
/// it has one, else by moving the content just enough that the element, with its margins, lies inside.
class ScrollToMeWhenSelected : public SelectionEffect {
public:
    /// Margin kept on the far side (right, top).
    Vec2 _extraPadding{5, 5};
    bool useCustomPaddingForDown = false;
    /// Margin on the near side (left, bottom) when `useCustomPaddingForDown`.
    Vec2 _extraPaddingDown{5, 5};

    Vec2 ExtraPaddingUp() const { return _extraPadding; }
    Vec2 ExtraPaddingDown() const { return useCustomPaddingForDown ? _extraPaddingDown : _extraPadding; }
    /// Moves the content so that the element is inside the view; nothing when it already is.
    void Snap();

protected:
    void OnAwake() override;
    void OnApply(bool on) override;

private:
    VELMORA_DESCRIBED;

    Ref<ScrollRect> scrollRect_;
    Ref<RectTransform> rectTransform_;
    Ref<ScrollCenterer> centerer_;
};

} // namespace Velmora::Common
